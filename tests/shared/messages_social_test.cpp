/*
 * Pins the bytes of chat and prop messages through ExpectGolden, and checks the small decisions
 * made on their fields. Chat gets the most attention, because the bytes from 16 on hold either
 * typed text or a canned phrase, and the kind near the end separates typed lines from prop
 * notices. WriteChatLine is tested on a message that already has content, to show what it clears
 * and what it keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "messages_golden.h"
#include "shared/messages/chat.h"
#include "shared/messages/props.h"

namespace kelmar {
namespace {

// Byte 11 selects the reading: when it is 1, bytes 16..22 are the seven numbers of the phrase,
// otherwise text starts at 16. The phrase's fifth number is 0, so byte 20 is not listed. Reading
// accepts 200 single-byte characters, whereas writing stops after 100.
TEST(ChatBytes, TypedLinePhraseAndKind) {
  const std::string a199(199, 'a');
  ExpectGolden<msg::Chat>({
      {"private typed line",
       {.Private = true, .SenderSeatBit = 2, .Text = "ab"},
       {{3, 19}, {5, 1}, {6, 2}, {16, 'a'}, {17, 'b'}}},
      {"private typed line naming its target",
       {.Private = true, .SenderSeatBit = 4, .TargetSeatBit = 16, .Text = "hi"},
       {{3, 19}, {5, 1}, {6, 4}, {8, 16}, {16, 'h'}, {17, 'i'}}},
      {"canned phrase",
       {.SenderSeatBit = 1,
        .ClickedSeatBit = 4,
        .TargetSeatBit = 4,
        .Phrase = true,
        .PhraseId = {1, 1, 1, 2, 0, 1, 7}},
       {{3, 19}, {6, 1}, {7, 4}, {8, 4}, {11, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 2}, {21, 1}, {22, 7}}},
      {"kind highest byte first, top bit kept",
       {.Kind = 0x81020304},
       {{3, 19}, {236, 0x81}, {237, 2}, {238, 3}, {239, 4}}},
      {"a typed character that starts at byte 215 ends at 216",
       {.Text = a199 + "中"},
       WireBytes{{3, 19}} + Chars(16, a199) + WireBytes{{215, 0xD6}, {216, 0xD0}},
       Way::ParseOnly},
      {"a typed line goes out as its first 100 characters",
       {.Text = std::string(150, 'c')},
       WireBytes{{3, 19}} + Repeat(16, 100, 'c'),
       Way::BuildOnly},
  });
}

// 0x80000110 is 272 with the top bit added, and that bit alone turns a notice into a typed line. A
// phrase is neither of the two.
TEST(ChatKinds, PropNoticesAreNeitherTypedNorShown) {
  struct Case {
    const char* Name;
    msg::Chat Chat;
    bool PropNotice;
    bool Typed;
  };
  const Case cases[] = {
      {"typed", {.Kind = 0}, false, true},
      {"kind 272", {.Kind = 272}, true, false},
      {"kind 260", {.Kind = 260}, true, false},
      {"a kind with its top bit set is typed", {.Kind = 0x80000110}, false, true},
      {"a phrase", {.Phrase = true}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Chat.IsPropNotice(), c.PropNotice);
    EXPECT_EQ(c.Chat.IsTyped(), c.Typed);
  }
}

// Bytes before 16 stay as the caller set them, here the code and the seat. The rest is
// overwritten, so a kind or token has to be set after this call. The limit counts characters, not
// bytes: 100 double-byte ones take 200 bytes.
TEST(WriteChatLine, TextFrom16AndZerosToTheEnd) {
  struct Case {
    const char* Name;
    std::string Text;
    WireBytes Expected;
  };
  const Case cases[] = {
      {"two letters", "ab", {{3, 19}, {6, 2}, {16, 'a'}, {17, 'b'}}},
      {"150 characters send their first 100", std::string(150, 'x'),
       WireBytes{{3, 19}, {6, 2}} + Repeat(16, 100, 'x')},
      {"100 double-byte characters fill bytes 16..215", Times(100, "中"),
       WireBytes{{3, 19}, {6, 2}} + Pairs(16, 100, 0xD6, 0xD0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // What the caller left after byte 15 goes, the kind and the token too.
    NetMessage message = WithBytes(WireBytes{{3, 19}, {6, 2}} + Chars(16, "old text") +
                                   WireBytes{{238, 1}, {260, 7}, {271, 9}});
    msg::WriteChatLine(message, c.Text);
    EXPECT_EQ(NonZero(message), NonZero(WithBytes(c.Expected)));
  }
}

// 1032 is 0x0408, sent as 0x04 then 0x08. The classes fit the sub-code divided by eight and
// rounded down: 1032 and 1039 both give 129, while 1031 gives 128.
TEST(PropCommandBytes, SubCodeHighestByteFirst) {
  ExpectGolden<msg::PropCommand>({{"class 129", {.SubCode = 1032}, {{3, 45}, {8, 0x04}, {9, 0x08}}}});
  struct Case {
    std::uint16_t SubCode;
    int Class;
  };
  const Case cases[] = {{1032, msg::PropCommand::kHeldClass1},
                        {1039, msg::PropCommand::kHeldClass1},
                        {1031, 128},
                        {3088, msg::PropCommand::kHeldClass2}};
  for (const Case& c : cases) EXPECT_EQ(msg::PropCommand{.SubCode = c.SubCode}.Class(), c.Class) << c.SubCode;
}

TEST(PropMessageBytes, CodeOnly) { ExpectGolden<msg::PropMessage>({{"code 44", {}, {{3, 44}}}}); }

TEST(PropScoreBytes, CodeOnly) { ExpectGolden<msg::PropScore>({{"code 46", {}, {{3, 46}}}}); }

}  // namespace
}  // namespace kelmar
