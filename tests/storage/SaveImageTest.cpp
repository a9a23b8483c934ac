// The image handed over for each kind of save: the identity picks the type.
#include <gtest/gtest.h>

#include "SaveFileBuilder.h"
#include "V96SaveBuilder.h"
#include "storage/SaveImage.h"

namespace {

using fixture::Bytes;

storage::ImageOpened Open(const Bytes& bytes) { return storage::OpenSaveImage(storage::IdentifySave(bytes), bytes); }

TEST(OpenSaveImage, AFirstReleaseSaveIsTheVersion71Image) {
  const Bytes file = fixture::SaveFile().Items(2).Build();
  const storage::ImageOpened opened = Open(file);
  ASSERT_TRUE(opened.Image);
  ASSERT_TRUE(std::holds_alternative<model::CharacterRecord>(*opened.Image));
  EXPECT_EQ(std::get<model::CharacterRecord>(*opened.Image).Items().size(), 2u);
  EXPECT_EQ(storage::EncodeSaveImage(*opened.Image), file);
}

// Strange and short files are first-release images too: the caller asks whether to open them.
TEST(OpenSaveImage, AStrangeOrShortFileIsReadAsTheFirstRelease) {
  for (const Bytes& file : {Bytes(700, 0x42), Bytes(5, 0x55)}) {
    const storage::ImageOpened opened = Open(file);
    ASSERT_TRUE(opened.Image);
    EXPECT_TRUE(std::holds_alternative<model::CharacterRecord>(*opened.Image));
  }
}

TEST(OpenSaveImage, AVersion96SaveIsItsOwnImage) {
  const Bytes file = fixture::v96::V96Save().Tail(500).Build();
  const storage::ImageOpened opened = Open(file);
  ASSERT_TRUE(opened.Image);
  ASSERT_TRUE(std::holds_alternative<model::V96Record>(*opened.Image));
  EXPECT_EQ(std::get<model::V96Record>(*opened.Image).Tail.size(), 504u);
  EXPECT_EQ(storage::EncodeSaveImage(*opened.Image), file);
}

TEST(OpenSaveImage, AVersion96FileItsReaderRefusesIsRefusedWithTheReason) {
  Bytes file = fixture::v96::V96Save().Build();
  file.resize(766);
  const storage::ImageOpened opened = Open(file);
  EXPECT_FALSE(opened.Image);
  EXPECT_EQ(opened.Refusal, "No stats tag \"gf\" at byte 765.");
}

// A save's signature with a version no release Verdanex reads is never read as another release.
TEST(OpenSaveImage, AVersionNotReadIsRefusedByItsNumber) {
  for (const auto& [version, refusal] :
       {std::pair{105u, "Saves of version 105 (Diablo II: Resurrected, Reign of the Warlock) are not read."},
        std::pair{104u, "Saves of version 104 are not read."}}) {
    const Bytes file = fixture::v96::V96Save().Dword(4, version).Build();
    const storage::ImageOpened opened = Open(file);
    EXPECT_FALSE(opened.Image);
    EXPECT_EQ(opened.Refusal, refusal);
  }
}

}  // namespace
