// Build-time tool: writes a C++ source that holds the given files as byte
// strings, keyed by resource type and numeric id. A file's id is the number
// its name starts with ("18.gif" is 18, "1-table-green.gif" is 1).
// usage: embed OUT.cpp --type TYPE FILE... [--type TYPE FILE...]
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
  std::string Type;
  int Id;
  std::filesystem::path Path;
  std::size_t Size;
};

// The leading decimal digits of the file name, or -1 when it has none.
int IdOf(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::size_t n = 0;
  while (n < name.size() && n < 6 && std::isdigit(static_cast<unsigned char>(name[n]))) ++n;
  if (n == 0 || (n < name.size() && std::isdigit(static_cast<unsigned char>(name[n])))) return -1;
  return std::stoi(name.substr(0, n));
}

void WriteBytes(std::ofstream& out, const std::vector<unsigned char>& bytes) {
  static const char kHex[] = "0123456789abcdef";
  out << "    \"";
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (k > 0 && k % 40 == 0) out << "\"\n    \"";
    out << "\\x" << kHex[bytes[k] >> 4] << kHex[bytes[k] & 15];
  }
  out << "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: embed OUT.cpp --type TYPE FILE... [--type TYPE FILE...]\n");
    return 2;
  }
  std::vector<Entry> entries;
  std::string type;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--type") {
      if (++i == argc) {
        std::fprintf(stderr, "embed: --type needs a name\n");
        return 2;
      }
      type = argv[i];
      continue;
    }
    if (type.empty()) {
      std::fprintf(stderr, "embed: %s comes before any --type\n", arg.c_str());
      return 2;
    }
    const int id = IdOf(arg);
    if (id < 0) {
      std::fprintf(stderr, "embed: %s: the file name does not start with its id\n", arg.c_str());
      return 1;
    }
    entries.push_back({type, id, arg, 0});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return std::tie(a.Type, a.Id) < std::tie(b.Type, b.Id); });
  for (std::size_t k = 1; k < entries.size(); ++k) {
    if (entries[k].Type == entries[k - 1].Type && entries[k].Id == entries[k - 1].Id) {
      std::fprintf(stderr, "embed: %s and %s have the same id\n", entries[k - 1].Path.c_str(),
                   entries[k].Path.c_str());
      return 1;
    }
  }

  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated at build time. Do not edit.\n"
         "#include \"platform/resource_data.h\"\n"
         "namespace kelmar {\nnamespace {\n";
  for (std::size_t k = 0; k < entries.size(); ++k) {
    std::ifstream in(entries[k].Path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "embed: cannot read %s\n", entries[k].Path.c_str());
      return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    entries[k].Size = bytes.size();
    out << "// " << entries[k].Path.filename().string() << "\n"
        << "const char kData" << k << "[] =\n";
    WriteBytes(out, bytes);
    out << ";\n";
  }
  out << "const EmbeddedResource kTable[] = {\n";
  for (std::size_t k = 0; k < entries.size(); ++k)
    out << "  {\"" << entries[k].Type << "\", " << entries[k].Id
        << ", reinterpret_cast<const unsigned char*>(kData" << k << "), " << entries[k].Size << "},\n";
  if (entries.empty()) out << "  {\"\", 0, nullptr, 0},\n";
  out << "};\n}  // namespace\n"
         "std::span<const EmbeddedResource> EmbeddedResources() {\n"
         "  return {kTable, "
      << entries.size() << "};\n}\n}  // namespace kelmar\n";
  out.close();
  return out ? 0 : 1;
}
