#include "platform/ini_format.h"

#include <optional>

namespace kelmar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool StartsWithAny(std::string_view text, std::string_view chars) {
  return !text.empty() && chars.find(text.front()) != std::string_view::npos;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

struct Quoted {
  std::string text;
  std::size_t end;  // just past the closing quote
};

// text begins with a double quote. An unknown escape is kept as it stands,
// so a backslash in a quoted value of a file written elsewhere survives.
std::optional<Quoted> Unquote(std::string_view text) {
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') return Quoted{out, i + 1};
    if (c != '\\' || i + 1 == text.size()) {
      out.push_back(c);
      continue;
    }
    const char next = text[++i];
    switch (next) {
      case '\\':
        out.push_back('\\');
        break;
      case '"':
        out.push_back('"');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      default:
        out.push_back('\\');
        out.push_back(next);
    }
  }
  return std::nullopt;
}

std::string ParseValue(std::string_view text) {
  text = Trim(text);
  if (StartsWithAny(text, "\"")) {
    if (auto quoted = Unquote(text); quoted && quoted->end == text.size()) {
      return std::string(Trim(quoted->text));
    }
  }
  return std::string(text);
}

IniLine KeyLine(std::string_view name, std::string_view valueText) {
  return IniLine{IniLine::Kind::kKey, std::string(name), ParseValue(valueText)};
}

}  // namespace

IniLine ParseIniLine(std::string_view line) {
  line = Trim(line.substr(0, line.find('\0')));
  if (line.empty() || line.front() == ';') return {};
  if (line.front() == '[') {
    const std::string_view rest = TrimLeft(line.substr(1));
    if (StartsWithAny(rest, "\"")) {
      if (auto quoted = Unquote(rest); quoted && StartsWithAny(TrimLeft(rest.substr(quoted->end)), "]")) {
        return IniLine{IniLine::Kind::kSection, std::string(Trim(quoted->text)), {}};
      }
    }
    return IniLine{IniLine::Kind::kSection, std::string(Trim(rest.substr(0, rest.find(']')))), {}};
  }
  if (line.front() == '"') {
    if (auto quoted = Unquote(line)) {
      const std::string_view after = TrimLeft(line.substr(quoted->end));
      if (StartsWithAny(after, "=")) return KeyLine(Trim(quoted->text), after.substr(1));
    }
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return KeyLine(Trim(line.substr(0, equals)), line.substr(equals + 1));
}

std::string FormatIniSection(std::string_view name) {
  const bool quote =
      name.find(']') != std::string_view::npos || HasLineBreak(name) || StartsWithAny(name, "\"");
  return "[" + (quote ? Quote(name) : std::string(name)) + "]";
}

std::string FormatIniKey(std::string_view key, std::string_view value) {
  const bool quoteKey =
      key.find('=') != std::string_view::npos || HasLineBreak(key) || StartsWithAny(key, "[;\"");
  const bool quoteValue = HasLineBreak(value) || StartsWithAny(TrimLeft(value), "\"");
  return (quoteKey ? Quote(key) : std::string(key)) + "=" + (quoteValue ? Quote(value) : std::string(value));
}

std::string CleanIniName(std::string_view name) { return std::string(Trim(name.substr(0, name.find('\0')))); }

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace kelmar
