/*
 * Adds readable columns to the lines that tie members to groups, and to the groups' days off. One
 * table of field descriptions drives it: DoCreateCalcFields adds its rows as look-up fields,
 * DoCreateFields fetches them back by row index, and DoOnCalcFields fills them from the company
 * database for the current line. The days-off table shares the first rows and the code that fills
 * them. TTableMEMembersLine is a second view of the group line table that reaches its fields by
 * position and adds no calculated ones.
 */
#include "tables/or/me_group_line_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/me_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: the masked card-number type and the customer memo's misc id.
constexpr int32_t kMaskedCardNumberType = 1041;
constexpr int32_t kCustomerMemoMiscId = 100;
// Counted among all the table's fields, as FieldAt takes it, and not an index into fFields.
constexpr int kCreditCardNumberPosition = 23;

// One calculated text column. Its row index in the table below is what CalcField takes, so the
// order of the rows is part of the contract.
struct GroupLineCalcField {
  const char16_t* name;
  int32_t size;
  const char16_t* label;
  int32_t messageId;  // 0: the label is not a catalogue message
};

// In creation order; the days-off table has the first two.
constexpr GroupLineCalcField kGroupLineCalcFields[] = {
    {u"GroupTypeDescription", 41, u"Hópaflokkar", 3021551},
    {u"GroupName", 41, u"Hópar", 3021552},
    {u"CardHolderName", 41, u"Nafn greiðanda", 3021553},
    {u"ItemDescription", 41, u"Vörulýsing", 3021554},
    {u"Sunday", 2, u"sun", 3021624},
    {u"Monday", 2, u"mán", 3021625},
    {u"Thuesday", 2, u"þri", 3021626},
    {u"Wedensday", 2, u"mið", 3021627},
    {u"Thursday", 2, u"fim", 3021628},
    {u"Friday", 2, u"fös", 3021629},
    {u"Saturday", 2, u"lau", 3021630},
    {u"PayerEmail", 41, u"Email greiðanda", 3022119},
    {u"PaymentMode", 5, u"AR-Greiðslumáti", 3022120},
    {u"MemoStar", 2, u"*", 3022524},
    {u"BirthYear", 3, u"F-ár", 3027365},
    {u"Allergy", 30, u"Sérfæði", 0},
};
constexpr int kGroupFieldsOfDaysOff = 2;
// The row of Sunday; the seven weekdays must stay together from here, rows 4 to 10. DoCreateFields
// also uses literal indices for the other columns, so a row inserted in the middle shifts them
// all.
constexpr int kFirstWeekdayCalcField = 4;

// Adds the first count rows. A row with message id 0, such as Allergy, shows its label as written
// instead of going through the catalogue.
void AddGroupLineCalcFields(TvqTable& table, int count) {
  for (int i = 0; i < count; ++i) {
    const GroupLineCalcField& field = kGroupLineCalcFields[i];
    const String label = field.messageId == 0
                             ? String(field.label)
                             : FormatCatalogMessage(field.label, {}, field.messageId);
    table.AddLookupField(field.name, label, ftString, field.size, nullptr, false, 0, 0);
  }
}

// Finds the field by the name in the row, so that row must already have been added by
// AddGroupLineCalcFields.
TvqField* CalcField(TvqTable& table, int index) {
  return table.vqFieldByName(kGroupLineCalcFields[index].name, true);
}

// Tested before the database is asked, so that a column nobody shows costs no look-up.
bool Wanted(const TvqField* field) { return field != nullptr && field->Active(); }

// The group type's and the group's names, for the line and the day off alike.
void CalcGroupNames(TvqDefaultDatabase& company, TvqField* typeDescription, int32_t groupTypeId,
                    TvqField* groupName, int32_t groupId) {
  // The existence check is relied on to leave the company's table on the row that is read next.
  // When nothing is found the field is not written.
  if (Wanted(typeDescription) && company.MemberGroupTypeExists(groupTypeId, false)) {
    typeDescription->SetAsString(
        tables::MEGroupTypeTable(company).vqFieldByName(u"TheDescription")->GetAsString());
  }
  if (Wanted(groupName) && company.MemberGroupExists(groupId, false)) {
    groupName->SetAsString(
        tables::MEGroupDataHeadTable(company).vqFieldByName(u"Name")->GetAsString());
  }
}

}  // namespace

TTableMEGroupDataLine::TTableMEGroupDataLine()
    : TBoundTable(u"MEGDLINE.DAT", u"COMPANY", IDTABLEMEGROUPDATALINE) {
  SetSeqNumberIndexNumber(0);
}

void TTableMEGroupDataLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  MEGroupDataLineObject& line = *Obj();
  line.MemberNumber()->StringRJust = true;
  line.SubScriptionPay()->Viewid = IDTABLEARCUSTOMERS;
  line.SubScriptionItemCode()->Viewid = IDTABLEINITEMS;
  // TTableMEMembersLine sets the same type on its card number field; the two read the same table,
  // so change them together.
  line.CreditCardNumber()->SetInternalDataType(kMaskedCardNumberType);
  fGroupTypeDescription = CalcField(*this, 0);
  fGroupName = CalcField(*this, 1);
  fCardHolderName = CalcField(*this, 2);
  fItemDescription = CalcField(*this, 3);
  // Day 0 is row 4, Sunday, and day 6 is row 10, Saturday, the same numbering as the bits of
  // ValidForDays.
  for (int day = 0; day < 7; ++day) fWeekdays[day] = CalcField(*this, kFirstWeekdayCalcField + day);
  fPayerEmail = CalcField(*this, 11);
  fPaymentMode = CalcField(*this, 12);
  fMemoStar = CalcField(*this, 13);
  fBirthYear = CalcField(*this, 14);
  fAllergy = CalcField(*this, 15);
}

void TTableMEGroupDataLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddGroupLineCalcFields(*this, static_cast<int>(std::size(kGroupLineCalcFields)));
}

void TTableMEGroupDataLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  MEGroupDataLineObject& line = *Obj();
  CalcGroupNames(company, fGroupTypeDescription, line.GroupTypeRecordId()->GetAsInteger(),
                 fGroupName, line.HeadId()->GetAsInteger());
  CalcPayer();
  if (Wanted(fItemDescription)) {
    fItemDescription->SetAsString(company.ItemCodeName(line.SubScriptionItemCode()->GetAsString()));
  }
  // One bit per weekday, Sunday lowest: 42 is 2 + 8 + 32, which marks Monday, Wednesday and
  // Friday. Days whose bit is clear are left unwritten.
  const auto days = static_cast<uint32_t>(line.ValidForDays()->GetAsInteger());
  for (int day = 0; day < 7; ++day) {
    if (Wanted(fWeekdays[day]) && IsBitSet(days, day)) fWeekdays[day]->SetAsString(u"x");
  }
  const String member = line.MemberNumber()->GetAsString();
  if (Wanted(fBirthYear)) {
    // A national id is day, month and year first; a shorter number has no year to show.
    const String digits = RemoveChar(member, u' ');
    // Blanks go first because the member number is right-justified and padding would shift the
    // positions. "120375" gives "75".
    fBirthYear->SetAsString(digits.size() > 4 ? digits.substr(4, 2) : String());
  }
  // The text only tells that an allergy entry exists for the member, not what it says.
  if (Wanted(fAllergy) && company.MeAllergyExists(Trim(member), false)) {
    fAllergy->SetAsString(u"Sérfæði");
  }
}

// The payer is the customer in SubScriptionPay, who need not be the member on the line. One
// customer look-up serves all four columns, so it is skipped only when none of them is wanted.
// Without such a customer they are left unwritten.
void TTableMEGroupDataLine::CalcPayer() {
  if (!Wanted(fCardHolderName) && !Wanted(fPayerEmail) && !Wanted(fPaymentMode) &&
      !Wanted(fMemoStar)) {
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.CustomerExists(Obj()->SubScriptionPay()->GetAsString(), false)) return;
  TvqTable& customers = tables::ARCustomerTable(company);
  fCardHolderName->SetAsString(customers.vqFieldByName(u"Name")->GetAsString());
  fPayerEmail->SetAsString(customers.vqFieldByName(u"Email")->GetAsString());
  fPaymentMode->SetAsString(customers.vqFieldByName(u"PaymentMode")->GetAsString());
  // Memos are keyed by the customer's record id, not the number, so the id is taken from the
  // customer row just found.
  const int32_t customerId = customers.vqFieldByName(u"RecordId")->GetAsInteger();
  if (company.GeMemoExists(IDTABLEARCUSTOMERS, customerId, kCustomerMemoMiscId, 0)) {
    fMemoStar->SetAsString(u"*");
  }
}

TTableMEMembersLine::TTableMEMembersLine() { SetUpCompanyTable(*this, IDTABLEMEGROUPDATALINE); }

// Takes a position in the whole table and shifts it to an index into fFields, so the member number
// is entry 0. Positions outside the range give null, which callers must expect.
TvqField* TTableMEMembersLine::FieldAt(int position) const {
  if (position < kMemberNumberPosition || position > kLastPayDatePosition) return nullptr;
  return fFields[static_cast<size_t>(position - kMemberNumberPosition)];
}

void TTableMEMembersLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Positions start at 0, so a last position of 28 needs at least 29 fields. Checking first keeps
  // the loop below from asking for fields that do not exist.
  if (vqFieldCount() <= kLastPayDatePosition) {
    throw Exception(TableName() + u": the member fields at positions 10 to 28 are missing");
  }
  for (size_t i = 0; i < fFields.size(); ++i) {
    fFields[i] = vqFields(kMemberNumberPosition + static_cast<int>(i));
  }
  fFields[0]->StringRJust = true;
  // FieldAt reads fFields, so this has to follow the loop that fills it.
  FieldAt(kCreditCardNumberPosition)->SetInternalDataType(kMaskedCardNumberType);
}

TTableMeNoDate::TTableMeNoDate() : TBoundTable(u"MENODATE.DAT", u"COMPANY", IDTABLEMENODATE) {}

void TTableMeNoDate::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fGroupTypeDescription = CalcField(*this, 0);
  fGroupName = CalcField(*this, 1);
}

// Only the two group names are added here, so CalcField must not be asked for a higher row on this
// table.
void TTableMeNoDate::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddGroupLineCalcFields(*this, kGroupFieldsOfDaysOff);
}

void TTableMeNoDate::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // The day off keeps its group in GroupRecordId, where the group line uses HeadId.
  CalcGroupNames(DefaultDatabase(*this), fGroupTypeDescription,
                 Obj()->GroupTypeRecordId()->GetAsInteger(), fGroupName,
                 Obj()->GroupRecordId()->GetAsInteger());
}

}  // namespace brennic
