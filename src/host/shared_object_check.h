#pragma once
// Whether a file is a whole ELF shared object for this machine, looked at
// before the system loader maps it: the loader trusts the headers and maps
// the ranges they name, so a cut-off or damaged library would fault inside
// it rather than fail.
namespace kelmar {

// fd is an open, readable regular file; it is read with pread only, so its
// offset stays where it was. True when the ELF header is this build's
// (magic, class, byte order, version, machine, a shared object), the
// program header table and every program header's file range lie inside
// the file, and so does the section header table when there is one.
bool IsWholeSharedObject(int fd);

}  // namespace kelmar
