// The sales head's calculated fields that read other rows: its lines, the groups of its reason
// code and driver, its misc rows, its job and its event booking.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_head_calc_fields.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_line_variants.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

constexpr int32_t kDriverGroup = 32;
// Stands for no colour: used for an empty code, a group that is not found and a stored colour
// below 1.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kSoLinesByHead = 0;
constexpr int32_t kMiscByOwner = 1;  // SOHMISC: TableId, HeadRecordId, SequenceNumber

// Returns the piece at a zero-based index, or an empty text when there are too few separators.
// With tab-separated a, b and 255, index 2 gives 255 and index 3 gives an empty text. Empty pieces
// count, so two tabs in a row hold one between them.
String Piece(const String& text, size_t index, char16_t separator) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = text.find(separator, start);
    if (start == String::npos) return String();
    ++start;
  }
  const size_t end = text.find(separator, start);
  return text.substr(start, end == String::npos ? String::npos : end - start);
}

}  // namespace

// Picks the line table that belongs to this head's table, on first use, and keeps the pointer for
// the later heads. Posted heads are told apart first, then the two special posted kinds by table
// id; the plain line table is the fallback among the open ones.
TTableSoLineLookup& TTableSoHead::LineLookup() {
  if (fLineLookup != nullptr) return *fLineLookup;
  TvqDatabase& database = *Database();
  if (BoolProp(tbpIsPostedTable)) {
    if (TableID() == IDTABLESOPOSTEDHEADBQ) {
      fLineLookup = &database.RegisterLookupTable<TTableSOPostedLineBQLookup>();
    } else if (TableID() == IDTABLESOPOSTEDHEADPRESCRIPTION) {
      fLineLookup = &database.RegisterLookupTable<TTableSOPostedLinePrescriptionLookup>();
    } else {
      fLineLookup = &database.RegisterLookupTable<TTableSoPostedLineLookup>();
    }
  } else if (TableID() == IDTABLESOHEADDB) {
    fLineLookup = &database.RegisterLookupTable<TTableSOLineDBLookup>();
  } else {
    fLineLookup = &database.RegisterLookupTable<TTableSoLineLookup>();
  }
  return *fLineLookup;
}

// One pass over the head's lines serves the first-line texts, the tag, the two column sums and the
// item-code flags, so the lines are not read once for each field.
void TTableSoHead::ScanLines() {
  SoHeadCalcFields& calc = *fCalc;
  const bool itemCodeSet = !calc.itemCodes[0].empty() || !calc.itemCodes[1].empty();
  if (!so::IsActive(calc.firstItemNumber) && !so::IsActive(calc.firstItemNumber2) &&
      !so::IsActive(calc.extraTag) && !itemCodeSet) {
    return;
  }
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  if (recordId == 0) return;  // an unsaved head has no lines
  TTableSoLineLookup& lines = LineLookup();
  SOLineObject* line = lines.Obj();
  const String group = fObj->RecurringOrderGroup()->GetAsString();
  lines.SetIndexNumber(kSoLinesByHead);
  // The same id as lower and upper bound limits the table to this head's lines.
  lines.SetRange({Variant::Integer(recordId)}, {Variant::Integer(recordId)});
  String extraTag;
  double columnCM = 0, columnPercent = 0;
  std::array<bool, 2> hasItem{};
  bool first = true;
  try {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      // Both texts come from the first line in index order and the later lines leave them alone.
      if (first) {
        calc.firstItemNumber->SetAsString(line->ItemDescription()->GetAsString());
        calc.firstItemNumber2->SetAsString(line->ItemDescription2()->GetAsString());
        first = false;
      }
      // The first non-empty tag wins; once one is found the later lines are not asked.
      if (so::IsActive(calc.extraTag) && extraTag.empty()) {
        const String tag = line->ExtraTag()->GetAsString();
        if (!tag.empty()) extraTag = tag;
        if (!itemCodeSet && extraTag.empty()) break;
      }
      columnPercent += TTableSoLine::SoLineColumnPercent(*line, group, Company());
      // Quantity times days, summed over the lines: 3 for 10 days and 2 for 5 days give 30 + 10 =
      // 40.
      columnCM += line->RentQuantity()->GetAsFloat() * line->RentDays()->GetAsFloat();
      const String itemCode = line->ItemCode()->GetAsString();
      for (size_t i = 0; i < hasItem.size(); ++i) {
        // An empty setting is passed over first, or a line without an item code would match it.
        if (!calc.itemCodes[i].empty() && CompareTextIcelandic(itemCode, calc.itemCodes[i]) == 0) {
          hasItem[i] = true;
        }
      }
    }
  } catch (...) {
    // The line table is kept for later heads, so the range must be lifted on failure too, or it
    // would still be limited to this head.
    lines.CancelRange();
    throw;
  }
  lines.CancelRange();
  if (so::IsActive(calc.extraTag) && !extraTag.empty()) calc.extraTag->SetAsString(extraTag);
  calc.columnCM->SetAsFloat(columnCM);
  calc.columnCMPercent->SetAsFloat(columnPercent);
  for (size_t i = 0; i < hasItem.size(); ++i) {
    if (hasItem[i]) calc.hasItemNumber[i]->SetAsBoolean(true);
  }
}

// The colour of the group of the type, read once per code for the table object's life; an empty
// code names no group. The driver group's description and NOTUSED field come with it.
int32_t TTableSoHead::GroupColor(int32_t groupType, const String& code, String* description,
                                 String* notUsed) {
  // On this return, and when the group is not found, description and notUsed are left as the
  // caller set them, so callers start them empty.
  if (code.empty()) return kWhite;
  TTableGeGroups& groups = GroupsTable(groupType);
  // Counts real searches only: empty codes, and codes the callers already hold, do not reach this
  // line.
  ++fGroupReads;
  if (!groups.Findkey({Variant::Integer(groupType), Variant::Str(code)})) return kWhite;
  if (description != nullptr) *description = groups.vqFieldByName(u"Description")->GetAsString();
  if (notUsed != nullptr) *notUsed = groups.vqFieldByName(u"NOTUSED")->GetAsString();
  const int32_t color = groups.vqFieldByName(u"Color")->GetAsInteger();
  // A stored 0 or a negative number becomes white, while 255 is returned as it is.
  return color < 1 ? kWhite : color;
}

void TTableSoHead::LookupMiscFields() {
  if (fMisc == nullptr || !fMisc->Active()) return;
  SoHeadCalcFields& calc = *fCalc;
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // Record id 0 is no head's: an unsaved head has no misc rows yet.
  if (recordId != 0 && MiscSeqnumber >= 0) {
    // The index is chosen before the search because the key values below follow its order: table,
    // head, sequence number.
    fMisc->SetIndexNumber(kMiscByOwner);
    if (fMisc->Findkey({Variant::Integer(TableID()), Variant::Integer(recordId),
                        Variant::Integer(MiscSeqnumber)})) {
      for (size_t i = 0; i < calc.misc.size(); ++i) {
        CopySoHeadValue(*calc.misc[i], *fMisc->vqFieldByName(SoHeadMiscRowField(i)));
        // Marks the copied value as stored, so that only a later edit looks modified.
        calc.misc[i]->SetModified(false);
      }
    }
  }
  // False, because the misc table now stands on row MiscSeqnumber, while the quality notes are
  // kept in row 1 and need their own search.
  RefreshSOMiscQualityFields(false);
  // Must follow the copy above: the driver's code is read from MiscString4, which that copy fills.
  RefreshBilstjori();
}

// Pass true only when the misc table already stands on the row to show; the search for row 1 is
// then skipped.
void TTableSoHead::RefreshSOMiscQualityFields(bool isCurrentRecActive) {
  if (fCalc == nullptr || fMisc == nullptr || !fMisc->Active()) return;
  const auto& quality = fCalc->quality;
  if (!quality[0]->VisibleSystemState()) return;
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // An unsaved head keeps what its customer change gave it, for its post to store as row 1.
  if (recordId == 0) return;
  bool found = isCurrentRecActive;
  if (!found) {
    fMisc->SetIndexNumber(kMiscByOwner);
    found = fMisc->Findkey({Variant::Integer(TableID()), Variant::Integer(recordId), Variant::Integer(1)});
  }
  const auto rowFields = TTableSOMisc::QualityNoteFields(*fMisc->Obj());
  for (size_t i = 0; i < quality.size(); ++i) {
    // With no row the fields are cleared, check boxes to false and the text to empty, so the notes
    // of the head shown before do not linger.
    if (found) {
      quality[i]->SetAsVariant(rowFields[i]->GetAsVariant());
    } else if (quality[i]->DataType() == ftBoolean) {
      quality[i]->SetAsBoolean(false);
    } else {
      quality[i]->SetAsString(String());
    }
    quality[i]->SetModified(false);
  }
}

// Description, NOTUSED and colour are cached as one tab-joined text for each driver code, so one
// group read serves all three fields.
void TTableSoHead::RefreshBilstjori() {
  const auto& driver = fCalc->driver;
  if (!so::IsActive(driver[0]) && !so::IsActive(driver[1])) return;
  const String key = fCalc->misc[8]->GetAsString();  // MiscString4
  auto cached = fDriverTexts.find(key);
  if (cached == fDriverTexts.end()) {
    String description, notUsed;
    const int32_t color = GroupColor(kDriverGroup, key, &description, &notUsed);
    // A code with no group is cached as well, as two empty pieces and 16777215, the decimal form
    // of white, and is not searched again.
    cached = fDriverTexts.emplace(key, description + u"\t" + notUsed + u"\t" + IntToStr(color)).first;
  }
  // These values follow from MiscString4 and are not typed, so they are set without change events.
  AssignValueNoChangeEvent(driver[0], Variant::Str(Piece(cached->second, 0, u'\t')));
  AssignValueNoChangeEvent(driver[1], Variant::Str(Piece(cached->second, 1, u'\t')));
  AssignValueNoChangeEvent(driver[2],
                           Variant::Integer(StrToIntDef(Piece(cached->second, 2, u'\t'), kWhite)));
}

void TTableSoHead::LookupProjectAndBooking() {
  SoHeadCalcFields& calc = *fCalc;
  TvqDefaultDatabase& company = Company();
  if (so::IsActive(calc.projectName) || so::IsActive(calc.projectExtraInfo1)) {
    const String job = fObj->ProjectNumber()->GetAsString();
    // No job is named: nothing to read.
    const bool found = !Trim(job).empty() && company.PjJobExists(job, false);
    calc.projectName->SetAsString(found ? company.JobName(job) : String());
    // FieldText gets no job number and reads the row the job table stands on, so the existence
    // check has to come first.
    calc.projectExtraInfo1->SetAsString(
        found ? lookups::FieldText(tables::PjJobTable(company), u"ExtraInfo1") : String());
    calc.projectName->SetModified(false);
    calc.projectExtraInfo1->SetModified(false);
  }
  TvqField* booking = calc.bookingTravelAgentBookingId;
  if (!so::IsActive(booking)) return;
  // Cleared first, so a head with no reference or no matching booking does not show the id of the
  // one before.
  booking->SetAsString(String());
  const String reference = fObj->Reference()->GetAsString();
  if (!reference.empty() && company.EMBookingExists(reference, false)) {
    booking->SetAsString(lookups::FieldText(tables::EMBookingTable(company), u"TravelAgentBookingId"));
  }
}

}  // namespace brennic
