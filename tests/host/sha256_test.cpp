/*
 * Hashes fixed inputs in a single call each and compares the hex text with known digests, first
 * from empty to a million bytes, then around the 64-byte block edge.
 */
#include "host/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmar {
namespace {

// Digest is lowercase hex, so ToHex must write lowercase too for a match.
struct Vector {
  std::string Input;
  const char* Digest;
};

TEST(Sha256, StandardVectors) {
  // The million bytes fill exactly 15625 blocks, so their padding takes a block of its own.
  const Vector kVectors[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopq"
       "rstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Vector& v : kVectors) {
    // Names the failing case by its length, as printing a million bytes would swamp the log.
    EXPECT_EQ(ToHex(Sha256(v.Input)), v.Digest) << "input of " << v.Input.size() << " bytes";
  }
}

// 55 bytes leave room for the length in the last block, 56 do not, 64 fill it.
TEST(Sha256, PaddingBoundaries) {
  // Padding adds at least 9 bytes, a marker and an 8-byte length: 55 + 9 = 64 fits one block, 56 +
  // 9 = 65 needs two.
  const Vector kVectors[] = {
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
  };
  for (const Vector& v : kVectors) {
    EXPECT_EQ(ToHex(Sha256(v.Input)), v.Digest) << "input of " << v.Input.size() << " bytes";
  }
}

}  // namespace
}  // namespace kelmar
