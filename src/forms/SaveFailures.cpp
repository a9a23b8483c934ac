/*
 * Turns the outcome of a save into the sentence shown to the person, or into nothing when it was
 * done. Characters and item files have their own wording but share the helpers for the common
 * endings.
 */
#include "SaveFailures.h"

#include "model/CharacterRecord.h"

namespace forms {
namespace {

const QString Unchanged = "The file on disk was not changed.";

// For failures that come before the new file takes the old one's place; the closing sentence would
// be untrue after that.
QString Because(const QString& what, const storage::SaveOutcome& outcome) {
  return QString("%1: %2. %3").arg(what, outcome.Reason, Unchanged);
}

// Here the new file has already replaced the old one, so the text must not end with Unchanged.
QString FolderNotConfirmed(const storage::SaveOutcome& outcome) {
  return QString("Error writing to file: the disk did not confirm the folder of the new file (%1). The new file is in "
                 "place, but it may not survive a power cut; save again to be sure.")
      .arg(outcome.Reason);
}

}  // namespace

std::optional<QString> CharacterSaveFailure(const storage::SaveOutcome& outcome, const QString& path) {
  using storage::SaveStatus;
  switch (outcome.Status) {
    case SaveStatus::Done:
      return std::nullopt;
    case SaveStatus::CannotCreate:
      return "Could not write to the specified path";
    case SaveStatus::BackupFailed:
      return QString("Could not keep a backup of %1: %2. Nothing was saved. %3").arg(path, outcome.Reason, Unchanged);
    case SaveStatus::ChangedMeanwhile:
      return QString("%1 changed on disk while it was being saved, perhaps by the game. Nothing was saved. %2")
          .arg(path, Unchanged);
    case SaveStatus::WriteFailed:
      // Written tells how far the write got: fewer bytes than HeaderSize means it stopped inside
      // the header, while exactly HeaderSize counts as past it.
      if (outcome.Written < model::HeaderSize) return Because("Failed to write character header", outcome);
      return Because("Error writing to file", outcome);
    case SaveStatus::SyncFailed:
    case SaveStatus::CommitFailed:
      return Because("Error writing to file", outcome);
    case SaveStatus::FolderSyncFailed:
      return FolderNotConfirmed(outcome);
  }
  return std::nullopt;
}

std::optional<QString> ItemSaveFailure(const storage::SaveOutcome& outcome) {
  using storage::SaveStatus;
  switch (outcome.Status) {
    case SaveStatus::Done:
      return std::nullopt;
    case SaveStatus::CannotCreate:
      return "Failed to open file";
    case SaveStatus::FolderSyncFailed:
      return FolderNotConfirmed(outcome);
    // Backup, change, write, sync and commit failures share this wording; what sets them apart is
    // the outcome's Reason.
    default:
      return Because("Failed to write the item file", outcome);
  }
}

QString LockedFailure(const QString& path) {
  return QString("%1 is being saved by another program (verdanex-cli or another Verdanex window), which did not finish "
                 "in time. Nothing was saved. %2")
      .arg(path, Unchanged);
}

}  // namespace forms
