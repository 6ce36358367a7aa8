/*
 * Checks an ELF file's headers and tables against the file's real size before the file is mapped.
 * IsWholeSharedObject reads the header, then each program header, then the section count, and
 * gives up at the first piece that does not fit. Nothing read from the file is used as an offset
 * for a further read before RangeInside has passed it.
 */
#include "host/shared_object_check.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace kelmar {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr int kMachine = EM_S390;
#else
#error "the ELF machine of this build is not known"
#endif

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

template <typename T>
bool ReadAt(int fd, std::uint64_t offset, T& out) {
  std::uint8_t* to = reinterpret_cast<std::uint8_t*>(&out);
  std::size_t done = 0;
  while (done < sizeof out) {
    const ssize_t n = pread(fd, to + done, sizeof out - done, static_cast<off_t>(offset + done));
    // Zero means the file ended early, so a partly filled out counts as failure.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// offset + count * size lies within fileSize, without overflow.
bool RangeInside(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize) {
  if (offset > fileSize) return false;
  // Dividing avoids the product that could overflow: with fileSize 100, offset 40 and size 20,
  // count may be 3 at most. A size of zero leaves just the offset to check.
  if (size != 0 && count > (fileSize - offset) / size) return false;
  return true;
}

bool HeaderIsOurs(const Ehdr& h) {
  return h.e_ident[EI_MAG0] == ELFMAG0 && h.e_ident[EI_MAG1] == ELFMAG1 && h.e_ident[EI_MAG2] == ELFMAG2 &&
         h.e_ident[EI_MAG3] == ELFMAG3 && h.e_ident[EI_CLASS] == kClass && h.e_ident[EI_DATA] == kData &&
         h.e_ident[EI_VERSION] == EV_CURRENT && h.e_version == EV_CURRENT && h.e_type == ET_DYN &&
         h.e_machine == kMachine && h.e_ehsize == sizeof(Ehdr);
}

}  // namespace

bool IsWholeSharedObject(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return false;
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  Ehdr header{};
  if (fileSize < sizeof header || !ReadAt(fd, 0, header) || !HeaderIsOurs(header)) return false;

  // The loader maps every segment from the program headers.
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(Phdr) ||
      !RangeInside(header.e_phoff, header.e_phnum, sizeof(Phdr), fileSize)) {
    return false;
  }
  for (std::uint64_t k = 0; k < header.e_phnum; ++k) {
    Phdr program{};
    if (!ReadAt(fd, header.e_phoff + k * sizeof(Phdr), program)) return false;
    // The segment's length goes in as size with a count of one; a segment with no bytes in the
    // file passes if its offset is inside.
    if (!RangeInside(program.p_offset, 1, program.p_filesz, fileSize)) return false;
  }

  // Segments are enough for loading, so a file without a section table is accepted here.
  if (header.e_shoff == 0) return true;
  if (header.e_shentsize != sizeof(Shdr) || !RangeInside(header.e_shoff, 1, sizeof(Shdr), fileSize))
    return false;
  // With more sections than the header's field holds, the count is in the
  // first section header.
  std::uint64_t sections = header.e_shnum;
  // The check above covered one section header, which makes this read possible before the count is
  // known.
  if (sections == 0) {
    Shdr first{};
    if (!ReadAt(fd, header.e_shoff, first)) return false;
    sections = first.sh_size;
  }
  return RangeInside(header.e_shoff, sections, sizeof(Shdr), fileSize);
}

}  // namespace kelmar
