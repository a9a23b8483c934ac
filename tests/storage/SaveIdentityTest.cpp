// What the first eight bytes say a file is.
#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "storage/SaveIdentity.h"

using storage::SaveKind;

namespace {

// Builds 20 bytes, all zero but for the signature at 0 and the version at 4, each lowest byte
// first.
fixture::Bytes Start(std::uint32_t signature, std::uint32_t version) {
  fixture::Bytes bytes(20, 0);
  fixture::StoreLE(bytes, 0, signature, 4);
  fixture::StoreLE(bytes, 4, version, 4);
  return bytes;
}

// Stored lowest byte first this is 55 AA 55 AA, the four bytes that the "seven bytes" row spells
// out by hand.
constexpr std::uint32_t Signature = 0xAA55AA55;

TEST(IdentifySave, SignatureAndVersionTellTheRelease) {
  struct Case {
    const char* what;
    fixture::Bytes bytes;
    SaveKind kind;
    std::string release;
  };
  // A file shorter than eight bytes cannot hold both numbers and counts as a first release, even
  // when it opens with the signature, while eight zero bytes are long enough to be judged and come
  // out as Unknown.
  const Case cases[] = {
      {"empty", {}, SaveKind::FirstRelease, ""},
      {"seven bytes", {0x55, 0xAA, 0x55, 0xAA, 96, 0, 0}, SaveKind::FirstRelease, ""},
      {"version 71", Start(Signature, 71), SaveKind::FirstRelease, "Diablo II 1.00–1.06"},
      {"version 87", Start(Signature, 87), SaveKind::LaterRelease, "Diablo II 1.07"},
      {"version 89", Start(Signature, 89), SaveKind::LaterRelease, "Diablo II 1.08"},
      {"version 92", Start(Signature, 92), SaveKind::LaterRelease, "Diablo II 1.09"},
      {"version 96", Start(Signature, 96), SaveKind::LaterRelease, "Diablo II 1.10–1.14d"},
      {"version 97", Start(Signature, 97), SaveKind::LaterRelease, "Diablo II: Resurrected"},
      {"version 98", Start(Signature, 98), SaveKind::LaterRelease, "Diablo II: Resurrected"},
      {"version 99", Start(Signature, 99), SaveKind::LaterRelease, "Diablo II: Resurrected 2.7"},
      {"version 105, named but not read", Start(Signature, 105), SaveKind::NotRead,
       "Diablo II: Resurrected, Reign of the Warlock"},
      {"an unknown version with the signature", Start(Signature, 72), SaveKind::NotRead, ""},
      {"version 0 with the signature", Start(Signature, 0), SaveKind::NotRead, ""},
      {"version 71 without the signature", Start(0xAA55AA56, 71), SaveKind::Unknown, "Diablo II 1.00–1.06"},
      {"a PNG", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D}, SaveKind::Unknown, ""},
      {"eight zero bytes", fixture::Bytes(8, 0), SaveKind::Unknown, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const storage::SaveIdentity identity = storage::IdentifySave(c.bytes);
    EXPECT_EQ(identity.Kind, c.kind);
    // The release is looked up from the version alone. So version 71 behind a wrong signature
    // still has a release name although its kind is Unknown.
    EXPECT_EQ(storage::ReleaseOfVersion(identity.Version), c.release);
  }
  // Versions 97 and 98 share a release name, so the table cannot tell every version apart; this
  // checks the number itself.
  EXPECT_EQ(storage::IdentifySave(Start(Signature, 96)).Version, 96u);
}

}  // namespace
