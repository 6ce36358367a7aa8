// The canned phrases: the window `huifu` with its two lists behind the two
// phrase buttons, a double click that sends the phrase and speaks it, and a
// received phrase's voice and text.
#include <string>

#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "shared/messages/chat.h"
#include "shared/seats.h"
#include "social/chat_events.h"
#include "social/chat_internal.h"
#include "social/phrase_ids.h"
#include "social/social.h"
#include "social/speech_bubbles.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;

ListBox& ListOf(huifu& phrases, int listNumber) { return listNumber == 2 ? phrases.List2 : phrases.List1; }

void List_DblClick(Client& client, int listNumber) {
  huifu& phrases = PhraseForm(client);
  const int index = ListOf(phrases, listNumber).ListIndex.Get();
  // Nothing chosen, nothing said.
  if (index < 0) return;
  SocialState& s = client.Social;
  msg::Chat chat;
  chat.Private = s.PrivateChat;
  if (s.PrivateChat) chat.TargetSeatBit = s.PrivateTargetSeatBit;
  s.PrivateChat = false;
  chat.Phrase = true;
  chat.SenderSeatBit = client.Play.custom[0].seat;
  chat.ClickedSeatBit = s.ClickedSeatBit;
  chat.PhraseId = MakePhraseId(client.Connection.Players[0].Sex != 0, listNumber, index);
  NetMessage message = chat.Build();
  SendCommand(client, message);
  // The user hears the own voice at once, in the one sound-file buffer.
  StopSoundFile(client);
  PlaySoundFile(client, client.Table.SoundFiles[kPhraseVoiceFolder] + PhraseVoiceName(chat.PhraseId, false),
                false);
  SetSoundVolume(client, kFullVolume);
  MainForm& form = client.Main();
  form.Chat.Text.clear();
  phrases.Visible = false;
  form.Chat.SetFocus();
}

void WirePhrases(Client& client, huifu& phrases) {
  phrases.Load = [&phrases] {
    phrases.Alpha = kTranslucentAlpha;
    for (int listNumber : {1, 2}) {
      for (const std::string& text : PhraseList(listNumber)) ListOf(phrases, listNumber).AddItem(text);
    }
  };
  phrases.List1.DblClick = [&client] { List_DblClick(client, 1); };
  phrases.List2.DblClick = [&client] { List_DblClick(client, 2); };
}

}  // namespace

huifu& PhraseForm(Client& client) {
  return client.AppForms.Get<huifu>([&client](huifu& phrases) { WirePhrases(client, phrases); });
}

void HidePhraseWindow(Client& client) {
  if (huifu* phrases = client.AppForms.Find<huifu>(); phrases && phrases->Visible) phrases->Visible = false;
}

void PhraseButton_Click(Client& client, int listNumber) {
  if (Talk* talk = client.AppForms.Find<Talk>(); talk && talk->Visible) talk->Visible = false;
  huifu& phrases = PhraseForm(client);
  if (phrases.Visible) {
    phrases.Visible = false;
    return;
  }
  MainForm& form = client.Main();
  const PictureBox& table = form.Pic1;
  if (client.Connection.ScaleX < 1.0f) {
    phrases.Top = form.Top.Get() + table.Top.Get() + 0.60 * form.Height.Get();
    phrases.Left = form.Left.Get() + table.Left.Get() + 0.27 * form.Width.Get();
  } else {
    phrases.Top = form.Top.Get() + table.Top.Get() + 0.66 * table.Height.Get();
    phrases.Left = form.Left.Get() + table.Left.Get() + 0.30 * table.Width.Get();
  }
  phrases.List1.Visible = listNumber == 1;
  phrases.List2.Visible = listNumber == 2;
  phrases.Show();
}

void word1_Click(Client& client) { PhraseButton_Click(client, 1); }

void word2_Click(Client& client) { PhraseButton_Click(client, 2); }

std::string ReceivePhrase(Client& client, const msg::Chat& chat, int senderSeat) {
  // An id from the server that names none of the lists' phrases is neither
  // spoken nor shown.
  const std::optional<PhraseRef> phrase = PhraseOf(chat.PhraseId);
  if (!phrase) return {};
  // The user's own phrase was spoken when it went out.
  if (senderSeat != 0 && (chat.SenderSeatBit & kSeatBitMask) != 0) {
    const std::string voice = PhraseVoiceName(chat.PhraseId, IsOpponent(senderSeat));
    PlayEffect(client, client.Table.SoundFiles[kPhraseVoiceFolder] + voice, senderSeat);
  }
  if ((chat.SenderSeatBit & kSeatBitMask) == 0) return {};
  const std::string text = ListOf(PhraseForm(client), phrase->ListNumber).List(phrase->Index);
  if (!text.empty() && client.Main().WindowState != kWindowMinimized) {
    ShowPhraseBubble(client, senderSeat, text);
    client.Main().Chat.SetFocus();
  }
  return text;
}

}  // namespace kelmar
