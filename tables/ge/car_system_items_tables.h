// The corrective-action requests (CAR) of customer and supplier deliveries: open requests
// (GECAR001.DAT), processed ones (GECAR002) and completed ones (GECAR003), all three rows of
// GECAREntryObject with the same rules. The five long texts of a request are company memos of
// (the file's table id, RecordId, page 0, their misc id); a request moves between the files with
// its texts in one transaction and keeps its CARNumber, drawn from series 79 in the open file.
#pragma once

#include <array>
#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeCARSystemItemsOpen : public TBoundTable<GECAREntryObject> {
 public:
  // The long texts in the order of their misc ids (100 to 104).
  static constexpr int kLongTextCount = 5;

  TTableGeCARSystemItemsOpen();
  // The long-text field of index 0..4; null until the first open builds the fields.
  TvqField* LongText(int index) const { return fLongTexts[static_cast<size_t>(index)]; }
  TvqField* DESCRIPTION_OF_ISSUE() const { return fLongTexts[0]; }
  TvqField* ROOT_CAUSE_DETAILS() const { return fLongTexts[1]; }
  TvqField* CORRECTIVE_ACTION() const { return fLongTexts[2]; }
  TvqField* PREVENTATIVE_ACTION() const { return fLongTexts[3]; }
  TvqField* INVESTIGATION_FINDINGS() const { return fLongTexts[4]; }

  // Moves the current row with its texts to the processed file, stamped with today's date.
  void MoveToProcessed();
  void Validate(StringList* warningMessage) override;

 protected:
  explicit TTableGeCARSystemItemsOpen(int32_t tableId);
  String ClassName() const override { return u"_TTableGeCARSystemItemsOpen"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoBeforePost() override;
  void InternalPost() override;
  void InternalDelete() override;
  void StateChanged() override;

  // The stage date a move sets in the target row.
  enum class StageDate { kProcessedToday, kProcessedCleared, kCompletedToday };
  // Copies the current row into target's file with its memos, then deletes it here: all in one
  // transaction of this table's database. The copy is not validated.
  void MoveTo(TTableGeCARSystemItemsOpen& target, StageDate stage);
  // Every memo of the current row to the target's table id and record id.
  virtual void CopyRequestMemos(int32_t targetTableId, int32_t targetRecordId);

 private:
  void PartyChanged(TvqField& field);

  std::array<TvqField*, kLongTextCount> fLongTexts{};
};

class TTableGeCARSystemItemsProcessed : public TTableGeCARSystemItemsOpen {
 public:
  TTableGeCARSystemItemsProcessed();
  // Back to the open file, the processed date cleared.
  void MoveToOpen();
  // On to the completed file, stamped with today's date.
  void MoveToCompleted();

 protected:
  String ClassName() const override { return u"_TTableGeCARSystemItemsProcessed"; }
};

class TTableGeCARSystemItemsCompleted : public TTableGeCARSystemItemsOpen {
 public:
  TTableGeCARSystemItemsCompleted();

 protected:
  String ClassName() const override { return u"_TTableGeCARSystemItemsCompleted"; }
};

}  // namespace brennic
