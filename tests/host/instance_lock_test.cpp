/*
 * Checks that one holder at a time gets the lock, first between two objects in this process and
 * then across a fork.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/file_instance_lock.h"
#include "runtime_dir_fixture.h"

namespace kelmar {
namespace {

using InstanceLockTest = RuntimeDirTest;

TEST_F(InstanceLockTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  auto first = std::make_unique<FileInstanceLock>();
  ASSERT_TRUE(first->Acquire());
  EXPECT_TRUE(first->Acquire()) << "the holder asking again is still the first copy";
  FileInstanceLock second;
  EXPECT_FALSE(second.Acquire());
  // Destroying the holder is what releases the lock; no other call is made for it.
  first.reset();
  EXPECT_TRUE(second.Acquire());
}

TEST_F(InstanceLockTest, AnotherProcessIsRefused) {
  FileInstanceLock mine;
  ASSERT_TRUE(mine.Acquire());
  FileInstanceLock theirs;  // made before the fork: the child only locks and exits
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The answer travels back as the exit status. _exit keeps the child from running the test
  // program's own cleanup.
  if (child == 0) ::_exit(theirs.Acquire() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the other process must not get the lock";
}

}  // namespace
}  // namespace kelmar
