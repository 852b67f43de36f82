/*
 * Stands in for a company and its services in memory, so upgrade code can run without database
 * files. Operations write a line through Note in the order they are called, while plain reads of
 * numbers and rows leave none. The entries of fData decide both what is read and which calls fail.
 * Version rows stored in a transaction wait in fPendingRows until the outermost commit; control
 * numbers and the release stamp change at once and are not rolled back.
 */
#include "upgrade/fake_company.h"

#include "db/database_error.h"
#include "engine/failed_reads.h"

#include "platform/numbers.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic::test {

// A number that was never set reads as 0, and reading it does not add it.
int32_t FakeCompany::GetGeCtrlNumber(int32_t id) {
  auto it = fData.ctrlNumbers.find(id);
  return it == fData.ctrlNumbers.end() ? 0 : it->second;
}

void FakeCompany::SetGeCtrlNumber(int32_t id, int32_t value) {
  Note(u"set " + IntToStr(id) + u"=" + IntToStr(value));
  fData.ctrlNumbers[id] = value;
}

// The id is ignored here and in the setter: there is one stamp, whichever number is asked for.
int32_t FakeCompany::GetSystemCtrlIntNumber(int32_t) { return fData.releaseStamp; }

void FakeCompany::SetSystemCtrlIntNumber(int32_t, int32_t value) { fData.releaseStamp = value; }

void FakeCompany::CloseDataSets(bool justCompanyTables) {
  Note(justCompanyTables ? u"close company tables" : u"close datasets");
}

// Reads the committed rows only; a value stored in an open transaction shows here after the
// outermost commit.
std::optional<int32_t> FakeCompany::FindVersionRow(int32_t id) {
  auto it = fData.versionRows.find(id);
  if (it == fData.versionRows.end()) return std::nullopt;
  return it->second;
}

// Changes existing rows only: an unknown id returns false, adds nothing and leaves no note.
bool FakeCompany::StoreVersionRow(int32_t id, int32_t value) {
  auto it = fData.versionRows.find(id);
  if (it == fData.versionRows.end()) return false;
  Note(u"store " + IntToStr(value));
  if (fTransactionDepth > 0) {
    fPendingRows[id] = value;
  } else {
    it->second = value;
  }
  return true;
}

void FakeCompany::StartTransaction() {
  Note(u"start");
  ++fTransactionDepth;
}

// Only the outermost commit writes. After two starts, the first commit takes the depth from 2 to 1
// and returns; the second reaches 0 and copies the pending rows. A failing commit drops them
// before it throws, so the old values stay.
void FakeCompany::Commit() {
  Note(u"commit");
  if (--fTransactionDepth > 0) return;
  if (fData.failingCommit) {
    fPendingRows.clear();
    throw Exception(u"commit failed");
  }
  for (const auto& [id, value] : fPendingRows) fData.versionRows[id] = value;
  fPendingRows.clear();
}

// An inner rollback only lowers the depth; the pending rows are dropped when it reaches 0. Outside
// a transaction the call is noted and does nothing else.
void FakeCompany::Rollback() {
  Note(u"rollback");
  if (fTransactionDepth > 0 && --fTransactionDepth == 0) fPendingRows.clear();
}

// A held lock is reported before the row is looked for, with lockHeldBy as the message. The note
// is written only when the lock is taken.
bool FakeCompany::LockVersionRow(int32_t id) {
  if (!fData.lockHeldBy.empty()) throw Exception(fData.lockHeldBy);
  if (!fData.versionRows.contains(id)) return false;
  Note(u"lock");
  return true;
}

// Stops at the first missing table, so the note appears only when all of them are there.
void FakeCompany::RequireCompanyTables(const std::vector<String>& fileNames) {
  String line = u"tables";
  for (const String& name : fileNames) {
    line += u" " + name;
    if (fData.missingTables.contains(name)) throw Exception(u"missing " + name);
  }
  Note(line);
}

bool FakeCompany::ConversionLeftoversExist() {
  Note(u"copy check");
  return fData.leftovers;
}

void FakeCompany::SyncDatabaseTables(const String& fileMask, const TUpgradeHandlers&) {
  Note(u"sync " + fileMask);
}

uint8_t FakeCompany::TableFileVersion(const String& fileName) {
  Note(u"version " + fileName);
  return 0x95;
}

// APVEND.DAT is the one file that refuses an owner; the attempt is noted all the same.
bool FakeCompany::SetTableOwner(const String& fileName) {
  Note(u"set owner " + fileName);
  return fileName != u"APVEND.DAT";
}

bool FakeCompany::ClearTableOwner(const String& fileName) {
  Note(u"clear owner " + fileName);
  return true;
}

void FakeCompany::RebuildSingleTable(const String& fileName, bool checkVersion) {
  Note(u"rebuild " + fileName + (checkVersion ? u" if versions differ" : u""));
}

// Noted before any failure, so the log also shows the step that threw.
void FakeCompany::RunStep(int32_t version) {
  Note(u"step " + IntToStr(version));
  if (fData.unbuiltSteps.contains(version)) throw ENotBuiltYet(u"not built");
  if (fData.failingSteps.contains(version)) throw Exception(u"step " + IntToStr(version) + u" failed");
  if (const auto device = fData.deviceFailures.find(version); device != fData.deviceFailures.end()) {
    throw EvqDatabaseError(u"device failed in step " + IntToStr(version), nullptr, device->second);
  }
}

// The cast is unchecked: the context must hold a FakeCompany.
void FakeStep(TStepContext& context) {
  static_cast<FakeCompany&>(context.Company).RunStep(context.Version);
}

// The parameters and the name are recorded before the lookup, so an opening that fails is recorded
// too.
std::unique_ptr<TUpgradeCompany> FakeServices::OpenCompany(const TCompanyOpenParams& params) {
  lastParams = params;
  opened.push_back(params.Company);
  auto it = companies.find(params.Company);
  if (it == companies.end()) throw Exception(u"Cannot open " + params.Company);
  return std::make_unique<FakeCompany>(params.Company, it->second);
}

// Counted before it can fail; the failed read is noted only if no durableFailure is set.
void FakeServices::MakeWritesDurable() {
  ++durableCalls;
  if (!durableFailure.empty()) throw Exception(durableFailure);
  // As the record manager's own layer counts a read the disk failed in a commit it got over.
  if (diskFailsAReadGotOver) engine::NoteFailedDeviceRead();
}

}  // namespace brennic::test
