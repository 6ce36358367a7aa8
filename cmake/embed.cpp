// Build-time tool: writes a C++ source that holds the given files as byte
// arrays, keyed by resource type and numeric id (the file's base name).
// usage: embed OUT.cpp TYPE FILE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed OUT.cpp TYPE FILE...\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  const std::string type = argv[2];
  out << "// Generated at build time. Do not edit.\n"
         "#include \"platform/resource_data.h\"\n"
         "namespace kelmar {\nnamespace {\n";
  std::vector<std::pair<int, int>> entries;  // id, array index
  for (int i = 3; i < argc; ++i) {
    std::filesystem::path p(argv[i]);
    int id = 0;
    try {
      id = std::stoi(p.stem().string());
    } catch (...) {
      continue;  // only numeric names are resources
    }
    std::ifstream in(p, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    out << "const unsigned char kData" << i << "[] = {";
    for (size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      out << static_cast<int>(bytes[k]) << ",";
    }
    if (bytes.empty()) out << "0";
    out << "};\n";
    entries.emplace_back(id, i);
  }
  out << "const EmbeddedResource kTable[] = {\n";
  for (auto [id, i] : entries)
    out << "  {\"" << type << "\", " << id << ", kData" << i << ", sizeof(kData" << i << ")},\n";
  if (entries.empty()) out << "  {\"\", 0, nullptr, 0},\n";
  out << "};\n}  // namespace\n"
         "std::span<const EmbeddedResource> EmbeddedResources() {\n"
         "  return {kTable, " << entries.size() << "};\n}\n}  // namespace kelmar\n";
  return out.good() ? 0 : 1;
}
