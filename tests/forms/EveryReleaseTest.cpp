// A save of every release in the character window, edited as a person edits
// it and saved through the menu: its bytes must be those that verdanex-cli's
// set writes for the same edits, so that both go through one view and the
// window adds nothing and loses nothing on the way.
#include <QFile>
#include <QTest>
#include <variant>

#include "MainWindowFixture.h"
#include "RealSaves.h"
#include "V96SaveBuilder.h"
#include "core/LaterEdits.h"
#include "forms/CharacterImage.h"
#include "forms/LaterItemEdit.h"
#include "model/ByteOrder.h"
#include "model/CharacterChecks.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace {

struct ReleaseSave {
  std::string Name;
  fixture::Bytes Bytes;
};

// A Resurrected 2.7 save built byte by byte: an expansion Paladin of level 12
// whose name lies at 267, as in versions 98 and 99.
fixture::Bytes ResurrectedSave() {
  fixture::v96::V96Save save;
  save.Dword(4, 99).Byte(fixture::v96::StatusAt, 0x20).Byte(fixture::v96::ClassAt, 3);
  save.Stat(fixture::v96::Level, 12).Stat(fixture::v96::Experience, 100000);
  save.Stat(fixture::v96::Life, 300 * 256 + 128).Stat(fixture::v96::MaxLife, 310 * 256);
  for (int i = 0; i < 16; ++i) save.Byte(fixture::v96::NameAt + static_cast<std::size_t>(i), 0);
  const std::string name = "Gaheris";
  for (std::size_t i = 0; i < 16; ++i) save.Byte(267 + i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
  return save.Build();
}

std::vector<ReleaseSave> Saves() {
  std::vector<ReleaseSave> saves;
  for (const char* name : {"d2v107.d2s", "d2v108.d2s", "d2v109b.d2s", "d2v109d.d2s", "d2v110f.d2s", "d2v111b.d2s",
                           "d2v112a.d2s", "d2v113c.d2s", "classic.d2s", "golem.d2s", "nomerc.d2s", "ear.d2s", "sets.d2s"})
    saves.push_back({name, fixture::RealSave(name)});
  saves.push_back({"built-99.d2s", ResurrectedSave()});
  return saves;
}

fixture::Bytes ReadBack(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  return fixture::Bytes(bytes.begin(), bytes.end());
}

fixture::Bytes SetByTheTool(const fixture::Bytes& file, const std::vector<std::string>& assignments) {
  storage::SaveImage image = forms::ImageOfSave(model::ChunkedBytes(file));
  for (const std::string& assignment : assignments)
    std::visit(
        [&](auto& record) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, model::CharacterRecord>)
            cli::ApplyEdit(record, assignment);
        },
        image);
  // What set writes: the edited image, its select-screen level, size and checksum made right.
  if (const auto* v96 = std::get_if<model::V96Record>(&image)) return model::EncodeEditedV96Record(*v96);
  return model::EncodeEditedMaskRecord(std::get<model::MaskRecord>(image));
}

int IndexOf(const ui::ComboBox* combo, const QString& text) {
  for (int i = 0; i < combo->ItemCount(); ++i)
    if (combo->itemText(i) == text) return i;
  return -1;
}

class EveryReleaseTest : public MainWindowTest {};

TEST_F(EveryReleaseTest, EditsMadeByAPersonSaveAsTheToolSetsThem) {
  REQUIRE_REAL_SAVES();
  for (const ReleaseSave& save : Saves()) {
    SCOPED_TRACE(save.Name);
    const QString path = WriteFile(QString::fromStdString(save.Name), save.Bytes);
    TMDIChild* window = Open(path);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Messages().empty()) << Messages()[0].Text.toStdString();
    const model::Character& character = window->Character();
    EXPECT_FALSE(window->Modified()) << "a save the game wrote writes back as it was";
    const bool expansion = character.Status(model::CharacterStatus::Expansion);
    EXPECT_EQ(window->ActComboBox->ItemCount(), expansion ? 5 : 4);
    EXPECT_EQ(window->ClassComboBox->ItemCount(), expansion ? 7 : 5);

    // The class's third skill, picked by its name as the list shows it.
    const std::string_view skill = character.Release().SkillNames(character.ClassIndex())[2];
    // Act V's last waypoint in Nightmare, or act IV's for a classic character.
    const int act = expansion ? 4 : 3;
    std::vector<std::string> assignments{"name=Zed", "level=5", "skills." + std::string(skill) + "=3"};

    uitest::TypeInto(window->CharNameEdit, "Zed");
    uitest::CommitText(window->LevelEdit, "5");
    uitest::PickWithKeyboard(window->SkillComboBox, IndexOf(window->SkillComboBox, QString::fromUtf8(skill.data(), static_cast<qsizetype>(skill.size()))));
    uitest::CommitText(window->SkillEdit, "3");

    uitest::PickWithKeyboard(window->ActDifficultyComboBox, 1);
    uitest::PickWithKeyboard(window->ActComboBox, act);
    const std::vector<model::WaypointEntry> waypoints(character.Release().Waypoints.begin(),
                                                      character.Release().Waypoints.end());
    int lastOfAct = -1;
    for (std::size_t w = 0; w < waypoints.size(); ++w)
      if (waypoints[w].Act == act) lastOfAct = static_cast<int>(w);
    const bool wasOn = character.Waypoint(1, lastOfAct);
    ui::CheckBox* box = expansion ? window->WayPoint9CheckBox : window->WayPoint3CheckBox;
    EXPECT_EQ(box->Caption().toStdString(), waypoints[static_cast<std::size_t>(lastOfAct)].Name);
    uitest::Click(box);
    assignments.push_back("waypoints.nightmare." + std::string(waypoints[static_cast<std::size_t>(lastOfAct)].Name) +
                          (wasOn ? "=off" : "=on"));

    // The act's first quest gets its Completion Flag 1, bit 0 of its word.
    const model::QuestEntry* quest = nullptr;
    int questIndex = 0;
    for (const model::QuestEntry& entry : character.Release().Quests) {
      if (entry.Act == act) {
        quest = &entry;
        break;
      }
      ++questIndex;
    }
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(window->QuestSelectionComboBox->currentText().toStdString(), quest->Name);
    const std::uint16_t word = character.QuestFlags(1, questIndex) ^ 1u;
    uitest::Click(window->QuestCompleteCheckBox1);
    assignments.push_back("quests.nightmare." + std::string(quest->Name) + "=" + std::to_string(word));

    Save();
    ASSERT_TRUE(Messages().empty()) << Messages()[0].Text.toStdString();
    const fixture::Bytes saved = ReadBack(path);
    EXPECT_EQ(fixture::ChangedOffsets(saved, SetByTheTool(save.Bytes, assignments)), fixture::Offsets{});
    EXPECT_NE(saved, save.Bytes);
    for (const model::CheckFinding& finding : model::CheckSave(saved))
      EXPECT_TRUE(finding.Field != "checksum" && finding.Field != "fileSize") << finding.Text;
    EXPECT_FALSE(window->Modified());
    Prompts().Messages.clear();
    window->Close();
    uitest::ProcessEvents();
  }
}

}  // namespace

namespace {

// Edit Items opens the editor of the release's items where Verdanex reads
// them record by record, and otherwise stays disabled with a hint that says why.
TEST_F(EveryReleaseTest, EditItemsOpensTheReleasesItemEditorOrSaysItsItemsAreCarried) {
  REQUIRE_REAL_SAVES();
  const struct {
    std::string Name;
    bool Edits;
  } cases[] = {{"ear.d2s", true}, {"d2v109b.d2s", false}, {"d2v107.d2s", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TMDIChild* window = Open(WriteFile(QString::fromStdString(c.Name), fixture::RealSave(c.Name)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemEditButton->isEnabled(), c.Edits);
    if (!c.Edits) {
      EXPECT_EQ(window->ItemEditButton->toolTip(), "Items carried unchanged");
      continue;
    }
    uitest::Click(window->ItemEditButton);
    EXPECT_NE(qobject_cast<TLaterItemEditForm*>(main_->MdiFrame->ActiveChild()), nullptr);
  }
}

}  // namespace

namespace {

// A character made and never played: the file holds its 335-byte header only.
fixture::Bytes NeverPlayed() {
  fixture::Bytes bytes = fixture::RealSave("d2v110f.d2s");
  bytes.resize(335);
  bytes[fixture::v96::StatusAt] |= 0x01;
  model::StoreLE<std::uint32_t>(bytes, fixture::v96::FileSizeAt, 335);
  model::StoreLE<std::uint32_t>(bytes, fixture::v96::ChecksumAt, 0);
  model::StoreLE<std::uint32_t>(bytes, fixture::v96::ChecksumAt, fixture::v96::Checksum(bytes));
  return bytes;
}

TEST_F(EveryReleaseTest, ACharacterNeverPlayedShowsItsHeaderAndHoldsTheRestBack) {
  REQUIRE_REAL_SAVES();
  const QString path = WriteFile("new.d2s", NeverPlayed());
  TMDIChild* window = Open(path);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Messages().empty());
  for (QWidget* part : std::initializer_list<QWidget*>{window->Panel1, window->ActsGroupBox, window->LevelEdit,
                                                        window->SkillEdit, window->GoldPersonEdit})
    EXPECT_FALSE(part->isEnabled()) << part->objectName().toStdString();
  uitest::TypeInto(window->CharNameEdit, "Fresh");
  Save();
  EXPECT_TRUE(Messages().empty());
  const fixture::Bytes saved = ReadBack(path);
  EXPECT_EQ(saved.size(), 335u);
  EXPECT_EQ(fixture::ChangedOffsets(saved, SetByTheTool(NeverPlayed(), {"name=Fresh"})), fixture::Offsets{});
  EXPECT_EQ(model::CheckSave(saved), std::vector<model::CheckFinding>{}) << "size and checksum are right";
}

}  // namespace
