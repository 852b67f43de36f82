// The sales head's calculated fields: what it shows of its customer, memos, lines, groups, misc
// rows, job, booking and links. Nothing is computed for the posting run, and each value only
// while its field is active.
#include "tables/so/so_head_calc_fields.h"

#include <iterator>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/business_rules.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers and strings the fields read.
constexpr int32_t kItemCodeSettings[] = {24759, 24760};
// The control string with this number supplies the label of ProjectExtraInfo1 as it stands,
// without the message catalogue.
constexpr int32_t kProjectExtraInfoLabel = 18001;
// When this control number reads 0, PrepareCalcFields hides RequestIds.
constexpr int32_t kRequestLinks = 148;
constexpr int32_t kCustomerView = 8448, kAttachmentView = 1039;
constexpr int32_t kReasonCodeGroup = 28;
// Passed to GeLinksValueList for the RequestIds text and equal to that field's size in
// kCalcFields, so the two must change together.
constexpr int32_t kRequestIdsLength = 60;

// Tells DoCreateCalcFields where a field's label comes from. kItemName1 and kItemName2 must stay
// next to each other in this order, because their distance from kItemName1 is the index into
// kItemCodeSettings.
enum LabelKind { kCatalogue, kPlain, kNone, kItemName1, kItemName2, kProjectExtra, kQualityNote };

// PERSISTENT order: the fields are added in this order after the inherited ones.
struct CalcField {
  // PrepareCalcFields finds the field again by this exact spelling, so a rename has to be made in
  // both places.
  const char16_t* name;
  LabelKind kind;
  // Read for kCatalogue and kPlain alone; the other kinds work out their label or have none, and
  // hold null here.
  const char16_t* label;
  int32_t labelId;  // the catalogue id, or the quality note's number
  int32_t size;
  TFieldType type;
};
constexpr CalcField kCalcFields[] = {
    {u"CustomerRIValidFrom", kCatalogue, u"Gildist.skírt.frá", 3018323, 8, ftDate},
    {u"CustomerRIValidTo", kCatalogue, u"Gildist.skírt.til", 3018324, 8, ftDate},
    {u"CustomerRIindicatorType", kCatalogue, u"Mælitegund", 3037227, 11, ftString},
    {u"CustomerArrivalCounter", kCatalogue, u"Komuteljari", 3037228, 8, ftFloat},
    {u"CustomerOtherServiceCounter", kCatalogue, u"Önnur þj./lei.", 3037229, 8, ftFloat},
    {u"CustomerTotalArrivalCounter", kCatalogue, u"Komufjöldi", 3037230, 8, ftFloat},
    {u"CustomerVATNumber", kCatalogue, u"VAT number", 3047619, 21, ftString},
    {u"EDIInvoiceSent", kCatalogue, u"Sendur með EDI", 3021632, 1, ftBoolean},
    {u"ColumnCM", kCatalogue, u"Pantaðir dsm", 3025399, 8, ftFloat},
    {u"ColumCMPercent", kCatalogue, u"Hlutfall", 3025400, 8, ftFloat},
    {u"Text1", kCatalogue, u"Skýringartexti 1", 3020754, 2001, ftString},
    {u"Text2", kCatalogue, u"Skýringartexti 2", 3020755, 2001, ftString},
    {u"ProjectText", kCatalogue, u"Verktexti", 3038134, 2001, ftString},
    {u"Attachment", kCatalogue, u"Viðhengi", 3031265, 2001, ftString},
    {u"HasInvoiceAttachment", kCatalogue, u"Viðhengi á reikning", 3053196, 1, ftBoolean},
    {u"HasSIInformation", kCatalogue, u"SÍ Upplýsingar", 3054671, 1, ftBoolean},
    {u"KomurSent", kCatalogue, u"SÍ - Komureikningur sendur", 300006452, 1, ftBoolean},
    {u"SerfraediSent", kCatalogue, u"SÍ - Sérfræðireikingur sendur", 300006453, 1, ftBoolean},
    {u"RannsoknSent", kCatalogue, u"SÍ - Rannsóknarreikingur sendur", 3052758, 1, ftBoolean},
    {u"HjalpartaekiSent", kCatalogue, u"SÍ - Hjálpartækjareikningur sendur", 300006454, 1,
     ftBoolean},
    {u"HasItemNumber1", kItemName1, nullptr, 0, 1, ftBoolean},
    {u"HasItemNumber2", kItemName2, nullptr, 0, 1, ftBoolean},
    {u"FirstItemNumber", kCatalogue, u"Fyrsta vörunúmer", 3028049, 41, ftString},
    {u"FirstItemNumber2", kCatalogue, u"Fyrsta vörunúmer 2", 3031363, 41, ftString},
    {u"InvoiceDateDesc", kCatalogue, u"Vikudagur", 3040276, 15, ftString},
    {u"ReasonCodeColor", kCatalogue, u"Ástæðukódalitur", 3040277, 4, ftInteger},
    {u"BilstjoriHeiti", kCatalogue, u"Bílstjóranafn", 3048291, 41, ftString},
    {u"BilstjoriSimi", kCatalogue, u"Bílstjórasími", 3048292, 41, ftString},
    {u"BilstjoriLitur", kCatalogue, u"Bílstjóralitur", 3043741, 4, ftInteger},
    {u"ProjectName", kCatalogue, u"Verkheiti", 3042525, 61, ftString},
    {u"ProjectExtraInfo1", kProjectExtra, nullptr, 0, 21, ftString},
    {u"RecipientExtraInfo1", kCatalogue, u"Vörumótakandi auka", 3045916, 2001, ftString},
    {u"ChildCompanyOrderNumber", kPlain, u"Handling Company OrderNumber", 0, 12, ftString},
    {u"ExtraTag", kNone, nullptr, 0, 7, ftString},
    {u"RequestIds", kCatalogue, u"Verkbeiðnir", 3053661, 60, ftString},
    {u"MiscDate1", kNone, nullptr, 0, 8, ftDate},
    {u"MiscDate2", kNone, nullptr, 0, 8, ftDate},
    {u"MiscDate3", kNone, nullptr, 0, 8, ftDate},
    {u"MiscString2", kNone, nullptr, 0, 31, ftString},
    {u"MiscString3", kNone, nullptr, 0, 31, ftString},
    {u"MiscDateTime1", kNone, nullptr, 0, 8, ftDateTime},
    {u"MiscDateTime2", kNone, nullptr, 0, 8, ftDateTime},
    {u"MiscString1", kNone, nullptr, 0, 31, ftString},
    {u"MiscString5", kNone, nullptr, 0, 6, ftString},
    {u"MiscString4", kNone, nullptr, 0, 6, ftString},
    {u"MiscAmount1", kNone, nullptr, 0, 8, ftFloat},
    {u"MiscAmount2", kNone, nullptr, 0, 8, ftFloat},
    {u"MiscAmount3", kNone, nullptr, 0, 8, ftFloat},
    {u"QualityCheckBox1", kQualityNote, nullptr, 1, 1, ftBoolean},
    {u"QualityCheckBox2", kQualityNote, nullptr, 2, 1, ftBoolean},
    {u"QualityCheckBox3", kQualityNote, nullptr, 3, 1, ftBoolean},
    {u"QualityCheckBox4", kQualityNote, nullptr, 4, 1, ftBoolean},
    {u"QualityCheckBox5", kQualityNote, nullptr, 5, 1, ftBoolean},
    {u"QualityCheckBox6", kQualityNote, nullptr, 6, 2, ftBoolean},
    {u"QualityCheckBoxMisc", kQualityNote, nullptr, 7, 1, ftBoolean},
    {u"QualityCheckBoxMiscText", kNone, nullptr, 0, 41, ftString},
    {u"BookingTravelAgentBookingId", kCatalogue, u"Bókunarnr. ferðaskr.", 3043050, 34, ftString},
};

// The head's misc fields with the misc row's fields behind them.
struct MiscPair {
  // Looked up on the head by PrepareCalcFields.
  const char16_t* headField;
  // Looked up on the misc table by LookupMiscFields, through SoHeadMiscRowField.
  const char16_t* rowField;
};
// The position of a pair is also the position in SoHeadCalcFields::misc, and code elsewhere counts
// on it: RefreshBilstjori reads MiscString4 as misc[8]. A new pair in the middle would shift the
// ones after it.
constexpr MiscPair kMiscRowFields[] = {
    {u"MiscDate1", u"Date1"},         {u"MiscDate2", u"Date2"},
    {u"MiscDate3", u"Date3"},         {u"MiscDateTime1", u"DateTime1"},
    {u"MiscDateTime2", u"DateTime2"}, {u"MiscString1", u"String1"},
    {u"MiscString2", u"String2"},     {u"MiscString3", u"String3"},
    {u"MiscString4", u"String4"},     {u"MiscString5", u"String5"},
    {u"MiscAmount1", u"Amount1"},     {u"MiscAmount2", u"Amount2"},
    {u"MiscAmount3", u"Amount3"},
};
// Keeps the table as long as the thirteen-element misc arrays in the header, whose size bounds the
// loops that index it.
static_assert(std::size(kMiscRowFields) == 13);

// The order is relied on by number: entry 7, the text, gets its own label in PrepareCalcFields,
// entry 0 decides whether RefreshSOMiscQualityFields goes on, and all eight are matched by
// position with the misc row's quality fields.
constexpr const char16_t* kQualityFields[] = {
    u"QualityCheckBox1", u"QualityCheckBox2", u"QualityCheckBox3",    u"QualityCheckBox4",
    u"QualityCheckBox5", u"QualityCheckBox6", u"QualityCheckBoxMisc", u"QualityCheckBoxMiscText"};
// Each position matches the same position in kSoHeadMemoKinds: Attachment is entry 3 and so has
// memo kind 401, RecipientExtraInfo1 is entry 4 with kind 303.
constexpr const char16_t* kMemoFields[] = {u"Text1", u"Text2", u"ProjectText", u"Attachment",
                                          u"RecipientExtraInfo1"};
// Same order as the sources in LookupCustomerFields. The total arrival counter must stay last,
// since CustomerFieldActivated leaves out the last entry.
constexpr const char16_t* kCustomerFields[] = {
    u"CustomerRIValidFrom",         u"CustomerRIValidTo",         u"CustomerRIindicatorType",
    u"CustomerArrivalCounter",      u"CustomerOtherServiceCounter", u"CustomerTotalArrivalCounter"};
// Entries 1 to 3 are switched off and hidden by number in PrepareCalcFields, so the order matters.
constexpr const char16_t* kSIFields[] = {u"HasSIInformation", u"KomurSent", u"SerfraediSent",
                                        u"RannsoknSent", u"HjalpartaekiSent"};
// Name, phone and colour, in the order of the three pieces that RefreshBilstjori cuts from its
// cached text.
constexpr const char16_t* kDriverFields[] = {u"BilstjoriHeiti", u"BilstjoriSimi", u"BilstjoriLitur"};

}  // namespace

// The pair table is private to this file, so other files reach the row's names by position. i must
// be below 13; nothing is checked here.
const char16_t* SoHeadMiscRowField(size_t i) { return kMiscRowFields[i].rowField; }

// The typed date calls are used only when both sides have the same date kind. A date copied into a
// date-time field, for example, matches neither branch and goes over as a variant.
void CopySoHeadValue(TvqField& target, const TvqField& source) {
  if (target.DataType() == ftDate && source.DataType() == ftDate) {
    target.SetAsDate(source.GetAsDate());
  } else if (target.DataType() == ftDateTime && source.DataType() == ftDateTime) {
    target.SetAsDateTime(source.GetAsDateTime());
  } else {
    target.SetAsVariant(source.GetAsVariant());
  }
}

// The inherited fields are made first so that these follow them. Labels that depend on company
// settings need a TvqDefaultDatabase; with another kind of database the cast gives null and those
// labels stay empty.
void TTableSoHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  for (const CalcField& field : kCalcFields) {
    String label;
    switch (field.kind) {
      case kCatalogue:
        label = FormatCatalogMessage(field.label, {}, field.labelId);
        break;
      case kPlain:
        label = field.label;
        break;
      case kItemName1:
      case kItemName2:
        if (company != nullptr) {
          // For kItemName2 the index is 1, which reads control string 24760; for kItemName1 it is
          // 0, which reads 24759.
          const String code = company->GetGeCtrlString(kItemCodeSettings[field.kind - kItemName1]);
          // With no item code set there is no name to show, and PrepareCalcFields hides the field
          // for the same empty setting.
          if (!code.empty()) label = company->ItemCodeName(code);
        }
        break;
      case kProjectExtra:
        if (company != nullptr) label = company->GetGeCtrlString(kProjectExtraInfoLabel);
        break;
      case kQualityNote:
        // Here labelId is the note's number and not a catalogue id: QualityCheckBoxMisc passes 7.
        label = PurchaseQualityNoteText(field.labelId, TableID());
        break;
      case kNone:
        break;
    }
    // Fields of kind kNone are added with an empty label. PrepareCalcFields later labels some of
    // them, such as MiscString1 and ExtraTag.
    AddLookupField(field.name, label, field.type, field.size, nullptr, false, 0, 0);
  }
}

// Needs the fields of DoCreateCalcFields to exist. It finds them by name once and keeps the
// pointers in fCalc, so the work done for each record needs no name search. Until it has run,
// fCalc is null, and DoLookupFields and RefreshMemoText do nothing of their own.
void TTableSoHead::PrepareCalcFields() {
  fCalc = std::make_unique<SoHeadCalcFields>();
  SoHeadCalcFields& calc = *fCalc;
  const auto field = [this](const char16_t* name) { return vqFieldByName(name, true); };
  for (size_t i = 0; i < calc.customer.size(); ++i) {
    calc.customer[i] = field(kCustomerFields[i]);
    // Activating one of the six settles again, for the whole group, whether the customer's row is
    // read.
    calc.customer[i]->OnActivate = [this](TvqField&) { CustomerFieldActivated(); };
  }
  for (size_t i = 0; i < calc.memos.size(); ++i) calc.memos[i] = field(kMemoFields[i]);
  for (size_t i = 0; i < calc.si.size(); ++i) calc.si[i] = field(kSIFields[i]);
  for (size_t i = 0; i < calc.driver.size(); ++i) calc.driver[i] = field(kDriverFields[i]);
  for (size_t i = 0; i < calc.misc.size(); ++i) calc.misc[i] = field(kMiscRowFields[i].headField);
  for (size_t i = 0; i < calc.quality.size(); ++i) calc.quality[i] = field(kQualityFields[i]);
  calc.vatNumber = field(u"CustomerVATNumber");
  calc.ediInvoiceSent = field(u"EDIInvoiceSent");
  calc.columnCM = field(u"ColumnCM");
  calc.columnCMPercent = field(u"ColumCMPercent");
  calc.hasInvoiceAttachment = field(u"HasInvoiceAttachment");
  calc.hasItemNumber = {field(u"HasItemNumber1"), field(u"HasItemNumber2")};
  calc.firstItemNumber = field(u"FirstItemNumber");
  calc.firstItemNumber2 = field(u"FirstItemNumber2");
  calc.invoiceDateDesc = field(u"InvoiceDateDesc");
  calc.reasonCodeColor = field(u"ReasonCodeColor");
  calc.projectName = field(u"ProjectName");
  calc.projectExtraInfo1 = field(u"ProjectExtraInfo1");
  calc.childCompanyOrderNumber = field(u"ChildCompanyOrderNumber");
  calc.extraTag = field(u"ExtraTag");
  calc.requestIds = field(u"RequestIds");
  calc.bookingTravelAgentBookingId = vqFindField(u"BookingTravelAgentBookingId");

  // Text1, Text2, ProjectText, Attachment, RecipientExtraInfo1.
  calc.memos[0]->RecordModifiedOnChange = true;
  calc.memos[1]->RecordModifiedOnChange = true;
  calc.memos[3]->RecordModifiedOnChange = true;
  calc.memos[3]->Viewid = kAttachmentView;
  HideField(calc.memos[3]);
  calc.hasInvoiceAttachment->FieldOptions = foFileLink;
  // The value is worked out from the file links on each lookup, so setting it is not to count as a
  // change of the record.
  calc.hasInvoiceAttachment->RecordModifiedOnChange = false;
  for (TvqField* si : calc.si) si->RecordModifiedOnChange = false;
  // HasSIInformation (0) and HjalpartaekiSent (4) are left out of this loop and keep their state.
  for (size_t i = 1; i <= 3; ++i) {  // KomurSent, SerfraediSent, RannsoknSent
    calc.si[i]->SetActive(false);
    HideField(calc.si[i]);
  }
  calc.reasonCodeColor->FieldOptions = foColorCombox;
  calc.driver[2]->FieldOptions = foColorCombox;
  // All thirteen are hidden first; the payer below is one of them and is shown again afterwards,
  // so this loop must come before ShowField.
  for (TvqField* misc : calc.misc) HideField(misc);
  // The same field object as calc.misc[5], fetched by name because it alone gets a label, a view
  // and right alignment.
  TvqField* payer = field(u"MiscString1");
  payer->SetDisplayLabel(FormatCatalogMessage(u"Greiðandi", {}, 3050591));
  payer->StringRJust = true;
  payer->Viewid = kCustomerView;
  ShowField(payer);
  calc.extraTag->SetDisplayLabel(FormatCatalogMessage(u"Bílnúmer", {}, 3040399));
  HideField(calc.childCompanyOrderNumber);
  HideField(calc.memos[4]);

  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // What follows depends on company settings. Without them itemCodes stays empty, so ScanLines
  // looks for no item code.
  if (company == nullptr) return;
  for (size_t i = 0; i < calc.itemCodes.size(); ++i) {
    // Kept for ScanLines, which compares each line's item code with these and so need not read the
    // settings for every head.
    calc.itemCodes[i] = company->GetGeCtrlString(kItemCodeSettings[i]);
    if (calc.itemCodes[i].empty()) HideField(calc.hasItemNumber[i]);
  }
  // Any value but 1 hides all eight quality fields; with 1 the text field gets its label and is
  // shown.
  if (company->GetGeCtrlNumber(so::kQualityControl) != 1) {
    for (TvqField* quality : calc.quality) HideField(quality);
  } else {
    calc.quality[7]->SetDisplayLabel(FormatCatalogMessage(u"Afhendingarstaður", {}, 3045345));
    ShowField(calc.quality[7]);
  }
  if (!company->PjJobExtraInfoVisible()) HideField(calc.projectExtraInfo1);
  if (company->GetGeCtrlNumber(kRequestLinks) == 0) HideField(calc.requestIds);
}

// The first five ask for the customer's row; the total arrival counter alone does not.
void TTableSoHead::CustomerFieldActivated() {
  bool any = false;
  // With six fields, i + 1 < 6 stops at index 4, so entry 5, the total arrival counter, is not
  // asked.
  for (size_t i = 0; i + 1 < fCalc->customer.size(); ++i) any = any || fCalc->customer[i]->Active();
  fLookupCustomer = any;
  // Done whichever of the six was activated, the total arrival counter included.
  fObj->Customer()->SetActive(true);
}

// Runs for each record after the inherited lookups. The steps share fCalc and mostly check for
// themselves which fields are active. The misc step also fills the driver fields, as these depend
// on a misc value.
void TTableSoHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (InPosting || fCalc == nullptr) return;
  SoHeadCalcFields& calc = *fCalc;
  LookupCustomerFields();
  if (so::IsActive(calc.ediInvoiceSent)) {
    // Serial number 0 gives false, 17 gives true.
    calc.ediInvoiceSent->SetAsBoolean(fObj->EDIOutSerialNumber()->GetAsInteger() > 0);
  }
  LookupMemoFields();
  LookupSIState();
  if (so::IsActive(calc.childCompanyOrderNumber)) {
    calc.childCompanyOrderNumber->SetAsString(fObj->Dim3()->GetAsString());
  }
  if (so::IsActive(calc.invoiceDateDesc)) {
    calc.invoiceDateDesc->SetAsString(
        DayNameOfDateRec(static_cast<uint32_t>(fObj->InvoiceDate()->GetAsInteger()), false));
  }
  ScanLines();
  if (so::IsActive(calc.reasonCodeColor)) {
    const String code = fObj->ReasonCodeId()->GetAsString();
    // One code is often shared by many heads, so the colour is kept by code and the group table is
    // left alone on a hit. An empty code is kept too, as white.
    auto cached = fReasonCodeColors.find(code);
    if (cached == fReasonCodeColors.end()) {
      cached = fReasonCodeColors.emplace(code, GroupColor(kReasonCodeGroup, code, nullptr, nullptr)).first;
    }
    calc.reasonCodeColor->SetAsInteger(cached->second);
  }
  LookupMiscFields();
  LookupProjectAndBooking();
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // Links hang on the record id, so an unsaved head, with id 0, is not asked for any.
  if (so::IsActive(calc.requestIds) && recordId != 0) {
    calc.requestIds->SetAsString(Company().GeLinksValueList(
        true, TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToGeRequest, IntToStr(recordId), u", ",
        kRequestIdsLength, false, false));
  }
}

void TTableSoHead::LookupCustomerFields() {
  SoHeadCalcFields& calc = *fCalc;
  // Set by CustomerFieldActivated. Once it is true all six values are copied, the total arrival
  // counter with them.
  if (fLookupCustomer) {
    ARCustomerObject& customer = *CustomerObj();
    // Must follow the order of kCustomerFields, as the loop below pairs the two by index alone.
    TvqField* const sources[] = {customer.RIValidFrom(),         customer.RIValidTo(),
                                 customer.RIindicatorType(),     customer.ArrivalCounter(),
                                 customer.OtherServiceCounter(), customer.TotalArrivalCounter()};
    for (size_t i = 0; i < calc.customer.size(); ++i) {
      CopySoHeadValue(*calc.customer[i], *sources[i]);
      // The post tells typed customer values by their modified flag, so a value just read must not
      // carry it.
      calc.customer[i]->SetModified(false);
    }
  }
  if (so::IsActive(calc.vatNumber))
    calc.vatNumber->SetAsString(CustomerObj()->VATNumber()->GetAsString());
}

void TTableSoHead::LookupMemoFields() {
  SoHeadCalcFields& calc = *fCalc;
  // Passing true spares the memo reads for fields that are not active.
  RefreshMemoText(true);
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  if (so::IsActive(calc.hasInvoiceAttachment)) {
    // An unsaved head owns no file link.
    calc.hasInvoiceAttachment->SetAsBoolean(recordId != 0 &&
                                            Company().GeFileLinkExists(TableID(), recordId, 0, -1));
  }
}

// With activeFieldsOnly false all five memos are read again, active or not; with true the inactive
// ones keep what they hold.
void TTableSoHead::RefreshMemoText(bool activeFieldsOnly) {
  if (fCalc == nullptr) return;
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // An unsaved head has no memos yet (record id 0 is no head's): its texts, templates or typed,
  // stay for its post.
  if (recordId == 0) return;
  for (size_t i = 0; i < fCalc->memos.size(); ++i) {
    TvqField* memo = fCalc->memos[i];
    if (activeFieldsOnly && !memo->Active()) continue;
    // Field and memo kind are paired by index: i = 2 reads kind 302 into ProjectText.
    const String text =
        Company().GetGeMemo(TableID(), recordId, kSoHeadMemoKinds[i], kSoHeadMemoPage);
    // Loading stored text is no edit, so it is assigned without the change event.
    AssignValueNoChangeEvent(memo, Variant::Str(text));
    // Comes after the assignment, so that the flag is clear whatever the assignment did to it; the
    // post then sees only later edits as modified.
    memo->SetModified(false);
  }
}

}  // namespace brennic
