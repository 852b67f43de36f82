// Step 480: release 504 kept the memos of project journal lines under the line's identifier;
// they belong under the line's fixed sequence number. Lines changed since that release are
// looked at, and every head they belong to has its line memos keyed afresh: every page, with the
// other fields of its row as they were stored. The memo file is copied first so that the old keys
// can be looked up again.
#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/file_helpers.h"
#include "foundation/path_parts.h"
#include "foundation/time_stamp.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/pj/journal_line_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/data_update.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"

namespace brennic {
namespace {

constexpr int32_t kWrongKeysRelease = 504;
constexpr int32_t kBeforeMemoKeys = 10;  // DATACHECKER
constexpr int32_t kAfterMemoKeys = 11;
constexpr int32_t kMemoKeyIndex = 1;      // (TableId, TableRecordId, MiscId, PageId)
constexpr int32_t kLinesByTimeIndex = 8;  // a leading date-time key
constexpr int32_t kLinesOfHeadIndex = 0;  // (HeadId, SequenceNumber)

Variant Int(int32_t value) { return Variant::Integer(value); }
// From the filler itself: the walk computes no calculated fields.
int32_t FixedNumberOf(TvqTable& lines) {
  TvqField* filler = lines.FixedFiller();
  if (filler == nullptr) throw Exception(u"[" + lines.TableName() + u"] has no FixedFiller.");
  return static_cast<int32_t>(LineFixedSeqNumber(*filler));
}

// The fields of a memo row that stay with it when it is keyed afresh, as stored; a field an
// older layout lacks is left out.
constexpr const char16_t* kCarriedFields[] = {u"PageId",       u"MemoName",         u"Action",
                                              u"MemoUniqueID", u"PurchaseReminder", u"Origin"};

struct TKeptPage {
  std::vector<std::pair<TvqField*, FieldBytes>> values;
  String text;
};

// Every page of the memo under (tableId, headId, line) with a text: a memo longer than one page
// must come along whole.
std::vector<TKeptPage> MemoPages(TvqTable& memos, int32_t tableId, int32_t headId, int32_t line) {
  std::vector<TKeptPage> pages;
  memos.SetRange({Int(tableId), Int(headId), Int(line)});
  for (memos.First(); !memos.Eof(); memos.Next()) {
    TKeptPage page{{}, memos.MemoField()->GetAsString()};
    if (page.text.empty()) continue;
    for (const char16_t* name : kCarriedFields) {
      TvqField* field = memos.vqFindField(name);
      if (field != nullptr) page.values.emplace_back(field, field->ReadValueBytes());
    }
    pages.push_back(std::move(page));
  }
  memos.CancelRange();
  return pages;
}

void RekeyHeadMemos(TvqTable& memos, TvqTable& headLines, int32_t headId) {
  const int32_t tableId = headLines.TableID();
  TvqField& identifier = FieldOf(headLines, u"LineIdentifier");
  std::map<int32_t, std::vector<TKeptPage>> kept;
  headLines.SetRange({Int(headId)});
  for (headLines.First(); !headLines.Eof(); headLines.Next()) {
    const int32_t line = identifier.GetAsInteger();
    std::vector<TKeptPage> pages = MemoPages(memos, tableId, headId, line);
    if (!pages.empty()) kept[line] = std::move(pages);
  }
  memos.SetRange({Int(tableId), Int(headId)});
  memos.First();
  while (!memos.Eof()) memos.Delete();
  memos.CancelRange();
  for (headLines.First(); !headLines.Eof(); headLines.Next()) {
    const auto pages = kept.find(identifier.GetAsInteger());
    if (pages == kept.end()) continue;
    for (const TKeptPage& page : pages->second) {
      memos.Insert();
      FieldOf(memos, u"TableId").SetAsInteger(tableId);
      FieldOf(memos, u"TableRecordId").SetAsInteger(headId);
      FieldOf(memos, u"MiscId").SetAsInteger(FixedNumberOf(headLines));
      for (const auto& [field, bytes] : page.values) field->StoreValueBytes(bytes);
      memos.MemoField()->SetAsString(page.text);
      memos.Post();
    }
  }
}

// Without calculated fields: the walk reads no memo it is re-keying and no look-up table.
template <class LineTable>
std::unique_ptr<LineTable> OpenLinesWithoutCalcFields(TvqDefaultDatabase& database) {
  auto lines = std::make_unique<LineTable>();
  lines->SetDatabase(&database);
  lines->SetBoolProp(tbpDoNotCalcFields, true);
  lines->Open();
  return lines;
}

template <class LineTable>
void RekeyLineMemos(TvqDefaultDatabase& database, TvqTable& memos, TDateTime since) {
  const std::unique_ptr<LineTable> lines = OpenLinesWithoutCalcFields<LineTable>(database);
  const std::unique_ptr<LineTable> headLines = OpenLinesWithoutCalcFields<LineTable>(database);
  headLines->SetIndexNumber(kLinesOfHeadIndex);
  lines->SetIndexNumber(kLinesByTimeIndex);
  TvqField& headId = FieldOf(*lines, u"HeadId");
  std::set<int32_t> done;
  lines->FindNearest({Variant::Date(since)}, true);
  for (; !lines->Eof(); lines->Next()) {
    if (done.insert(headId.GetAsInteger()).second) {
      RekeyHeadMemos(memos, *headLines, headId.GetAsInteger());
    }
  }
}

// A time-stamp field's value comes as a date variant of its date and time, or, for a stamp that
// no date-time gives back exactly, as its 8 stored bytes in a double; no row gives 0.
TDateTime StampOfVariant(const Variant& value) {
  if (value.Type() == varDate) return value.AsDouble();
  if (!value.IsFloat()) return 0;
  const uint64_t raw = std::bit_cast<uint64_t>(value.AsDouble());
  const TTimeStamp stamp{static_cast<int32_t>(raw), static_cast<int32_t>(raw >> 32)};
  return stamp.Time == 0 && stamp.Date == 0 ? 0 : TimeStampToDateTime(stamp);
}

// A copy of the memos as they were; the step goes on without one.
void CopyMemoFile(const TvqTable& memos) {
  const String file = memos.Filename();
  CopyFileUnchecked(file, RemoveLastPathPart(file) + u"GEMEMO_AFRIT.DAT", false);
}

}  // namespace

void Step480ProjectLineMemos(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (database.GetSystemCtrlIntNumber(kReleaseStampId) != kWrongKeysRelease ||
      database.GetGeCtrlNumber(kRepairCounterId) != kBeforeMemoKeys) {
    return;
  }
  const std::unique_ptr<TTableGEMemo> memos = database.Factory<TTableGEMemo>();
  CopyMemoFile(*memos);
  const TDateTime stamped =
      StampOfVariant(database.GetSystemCtrlValue(kReleaseStampId, u"RecordModified"));
  const TDateTime since = std::max(stamped, EncodeDate(2022, 2, 1));
  memos->SetIndexNumber(kMemoKeyIndex);
  RekeyLineMemos<TTablePjJournalLine>(database, *memos, since);
  RekeyLineMemos<TTablePjPostedJournalLine>(database, *memos, since);
  database.SetGeCtrlNumber(kRepairCounterId, kAfterMemoKeys);
}

}  // namespace brennic
