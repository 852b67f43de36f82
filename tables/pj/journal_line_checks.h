// The checks of a journal line before a save (internal to the journal line files). Every message
// names the journal's owner and the line: a text without those place holders is followed by the
// suffix ".  Dagbók: %s Lína: %s" under its own catalogue id. The focus is the first failing
// field, except where a check takes it regardless.
#pragma once

#include <cstdint>

#include "foundation/messages.h"
#include "platform/text.h"

namespace brennic {

class PJJobObject;
class PjJournalLineObject;
class StringList;
class TTablePjJournalLine;
class TvqDefaultDatabase;
class TvqField;

struct JournalLineChecks {
  JournalLineChecks(TTablePjJournalLine& lines, StringList* warnings);

  // A text that ends in "Dagbók: %s Lína: %s": the owner and line follow args.
  void Fail(const String& text, FormatArgs args, int32_t id, TvqField* field,
            bool takeFocus = false);
  // A text followed by the suffix of suffixId.
  void FailWithSuffix(const String& text, FormatArgs args, int32_t id, int32_t suffixId,
                      TvqField* field, bool takeFocus = false);
  // A message that names neither journal nor line.
  void FailPlain(const String& text, int32_t id, TvqField* field);
  void Warn(const String& text, FormatArgs args, int32_t id);
  void RaiseIfAny();

  void CheckJob();
  void CheckPhase(PJJobObject& job);
  void CheckTask(PJJobObject& job);
  void CheckJobDimensions(PJJobObject& job);
  void CheckRequest();
  void CheckEmployee();
  void CheckPeriod();
  void CheckJournalKind();
  void CheckDimensions();
  void CheckDateWindows();
  void CheckCodes();
  void CheckRates();
  void CheckTimeRates();
  void CheckCostItem();

  TTablePjJournalLine& lines;
  PjJournalLineObject& row;
  TvqDefaultDatabase& company;
  StringList* warnings;
  String owner, line;
  bool timeJournal;
  String collected;
  TvqField* focus = nullptr;
  // The job of the line when it was found.
  bool jobFound = false;
};

bool BlankText(const String& text);

}  // namespace brennic
