// The migration steps of data versions 247 to 505: one constant row per version, in ascending
// order. A row without a procedure is a version that does nothing; the driver still stores it.
// Persistent: the versions and what each step does belong to the data's history and never move.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/text.h"

namespace brennic {

class TUpgradeCompany;
struct TUpgradeHandlers;

constexpr int32_t kFirstStepVersion = 247;
constexpr int32_t kLastStepVersion = 505;

// What a step reaches: the company being upgraded, the driver's two progress calls and the
// console for a step that reports its own failure.
struct TStepContext {
  int32_t Version = 0;
  TUpgradeCompany& Company;
  const TUpgradeHandlers& Handlers;
  std::function<void(const String& line)> ReportLine;
};

using TStepProcedure = void (*)(TStepContext& context);

enum class TStepFailure : uint8_t {
  Raise,    // the driver ends the company's upgrade (after the step's rollback)
  Swallow,  // rolled back and not raised again; the version is still stored
  Report,   // as Swallow, and the failure is printed on the console
};

// A progress text of the step: a phase caption or a per-row text, formatted with its message id.
struct TStepProgressText {
  int32_t MessageId;
  const char16_t* Text;
  bool IsPhase;
};

struct TStepEntry {
  int32_t Version = 0;
  const char16_t* Subject = nullptr;  // nullptr for a version without a step
  TStepProcedure Run = nullptr;
  bool OwnTransaction = false;
  TStepFailure Failure = TStepFailure::Raise;
  std::span<const TStepProgressText> Texts = {};
  // The step copies, renames or re-indexes files, which no transaction can hold: it runs without
  // one (unless it has its own) and must be safe to run again after a crash at any moment.
  bool FileWork = false;
  // Table files the step opens and cannot do without, the company's own and the shared ones.
  // The synchronisation makes a missing company table from its template; one missing from the
  // templates as well stops the company before its first step, rather than at this step with the
  // earlier versions stored. Every table any step opens has its keys checked at the open; a step
  // that works on files without a transaction has these checked before it runs, since nothing of
  // it could be taken back.
  std::span<const char16_t* const> Tables = {};
};

// 259 rows, versions 247 to 505.
std::span<const TStepEntry> StepCatalogue();
// The row of a version; nullptr outside 247..505 or when steps holds no row for it.
const TStepEntry* FindStep(std::span<const TStepEntry> steps, int32_t version);

// Runs a row: nothing without a procedure; otherwise the procedure, then the row's failure rule.
// Every step that does no file work runs inside a transaction of the company database: its own
// when the row has one, otherwise one the runner gives it, so that a crash never leaves half a
// step behind. storeVersion (may be empty) runs inside that transaction after the step, so the
// step's writes and the stored version commit together; the answer says whether it did. A
// failure the row swallows rolls the transaction back (storeVersion has not run); a failure to
// store or commit is never swallowed. An EStepCannotRun is always raised again.
bool RunCatalogueStep(const TStepEntry& entry, TStepContext& context,
                      const std::function<void()>& storeVersion);
inline void RunCatalogueStep(const TStepEntry& entry, TStepContext& context) {
  RunCatalogueStep(entry, context, {});
}

}  // namespace brennic
