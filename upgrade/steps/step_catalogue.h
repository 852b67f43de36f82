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
};

// 259 rows, versions 247 to 505.
std::span<const TStepEntry> StepCatalogue();
// The row of a version; nullptr outside 247..505 or when steps holds no row for it.
const TStepEntry* FindStep(std::span<const TStepEntry> steps, int32_t version);

// Runs a row: nothing without a procedure; otherwise the procedure, inside a transaction of the
// company database when the row has one (commit on success, rollback on any error), then the
// row's failure rule. An EStepCannotRun is always raised again.
void RunCatalogueStep(const TStepEntry& entry, TStepContext& context);

}  // namespace brennic
