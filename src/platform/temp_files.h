#pragma once
// The temporary files of the programs' file writers: a file is written
// anew beside its place under a name of the writing process's own, then
// renamed over the old one, so a reader sees the old file or the new one,
// never a part. A writer stopped between writing and renaming leaves its
// temporary file behind; the next write removes it.
#include <string>

namespace kelmar {

// "<path>.tmp-<pid>": the temporary file of this process for path.
std::string WriterTempFile(const std::string& path);

// Removes the temporary files left beside path by writers that no longer
// write it: those of this process, and those of processes that no longer
// run. "<path>.tmp-<pid>" and "<path>.tmp-<pid>-<n>" (an earlier naming,
// one per write) are such files; a running writer's file stays.
void RemoveStaleTempFiles(const std::string& path);

}  // namespace kelmar
