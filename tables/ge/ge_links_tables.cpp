/*
 * Stores several kinds of links in one table of unit, from-key and to-key, where the unit decides
 * what the general columns mean. A SetLinkTo method, called on an open table, chooses labels,
 * visible fields and lookup tables for one unit. From then on DoLookupFields unpacks the stored
 * columns into calculated fields, and InternalPost packs edited ones back, so the two must agree
 * on the formats of fee, date and group key. FindDoctorFacilitiesFee reads the doctor units by
 * date and relies on KeyTo being a sortable date text. The unit 10 methods just record that a
 * journal has a link and need none of this set-up.
 */
#include "tables/ge/ge_links_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/ge/ge_groups_layout.h"
#include "tables/registered_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views and tables the links look up.
constexpr int32_t kViewDoctors = 8502;
// OracleKey takes the key's prefix from the file name of this table id, so another id would no
// longer find the links already stored.
constexpr int32_t kPostedJournalHeads = 8197;
// The group type under which main groups are looked up, both for their names and in Validate.
constexpr int32_t kMemberGroupType = 11;
constexpr int32_t kByUnitAndKeys = 1;
constexpr int32_t kItemsByCode = 1;
constexpr int32_t kGroupLinesByHead = 2;
// Width of each half of a web link's KeyTo: the main group fills the first 20 characters and the
// group the next 20. Stored keys depend on it.
constexpr int32_t kGroupWidth = 20;
constexpr int32_t kNameSize = 41;
constexpr int32_t kGroupSize = 21;
constexpr int32_t kFloatSize = 8;
// A fee stored above this is hundredths of a percent; at or below it, a whole percentage.
constexpr int32_t kWholePercentLimit = 100;
// Fees must be above this: 1.00 would be stored as 100, which FeeOf reads as 100 percent.
constexpr double kSmallestStorableFee = 1.0;
constexpr int16_t kZeroExponent = -4;
// The field type code of a packed date.
constexpr int32_t kPackedDateType = 1022;

// The units that keep a fee in FromTag and a valid-from date in ToTag; reading, posting and
// validation branch on this.
bool IsDoctorUnit(int32_t unit) {
  return unit == kGeLinkDoctorToItem || unit == kGeLinkDoctorFacilitiesFee ||
         unit == kGeLinkDoctorItemFacilitiesFee;
}

double FeeOf(int32_t stored) {
  return stored <= kWholePercentLimit ? static_cast<double>(stored) : stored / 100.0;
}

// yyyymmdd of a packed date.
String DateText(uint32_t date) {
  // The year sits in the upper 16 bits, then a byte for the month and one for the day: 0x07E80305
  // gives 20240305. A date of 0 gives eight zeros, which sorts before real dates.
  const int year = static_cast<int>(date >> 16);
  const int month = static_cast<int>((date >> 8) & 0xFF);
  const int day = static_cast<int>(date & 0xFF);
  // The leading zeros give each part a fixed width; without them the texts would not compare in
  // date order.
  auto pad = [](int value, size_t width) {
    String text = IntToStr(value);
    while (text.size() < width) text.insert(text.begin(), u'0');
    return text;
  };
  return pad(year, 4) + pad(month, 2) + pad(day, 2);
}

// Also cuts a longer text to the width, so the result has exactly that many characters.
String PadRight(const String& text, size_t width) {
  String padded = text.substr(0, width);
  padded.resize(width, u' ');
  return padded;
}

String TrimRight(const String& text) {
  // Undoes the padding of PadRight; blanks at the start or inside the text stay.
  size_t end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return text.substr(0, end);
}

// Changes just the visibility bit and leaves the field's other states alone. A null field is
// ignored.
void Show(TvqField* field, bool shown) {
  if (field == nullptr) return;
  const uint32_t hidden = SystemStateBit(sfsNOTVisible);
  field->SetSystemState(shown ? field->SystemState() & ~hidden : field->SystemState() | hidden);
}

// Looking up, creating and deleting a link all build the key here, so they agree on its form.
String OracleKey(int32_t journalRecordId) {
  return IdTableConsToFileName(kPostedJournalHeads, String()) + u"-" + IntToStr(journalRecordId);
}

}  // namespace

TTableGeLinksLookup::TTableGeLinksLookup() : TBoundTable(u"COMPANY", IDTABLEGELINKS) {
  // The lookup class is for reading, so it opens read-only and skips calculated fields;
  // TTableGeLinks reverses both in its own constructor, which runs after this one.
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

TTableGeLinks::TTableGeLinks() {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

TTableGeLinks::~TTableGeLinks() {
  // The lookup tables opened by the SetLinkTo methods belong to this object. Those a unit did not
  // need are still null, and deleting null does nothing.
  delete fItems;
  delete fDoctors;
  delete fGroupHeads;
  delete fGroupLines;
}

// Adds the fields that have no column of their own. DoCreateFields fetches them by these names, so
// a renamed field has to change in both methods.
void TTableGeLinks::DoCreateCalcFields() {
  TTableGeLinksLookup::DoCreateCalcFields();
  AddLookupField(u"ItemDescription", FormatCatalogMessage(u"Vöruheiti", {}, 3052974), ftString,
                 kNameSize, nullptr, false, 0, 0);
  AddLookupField(u"DoctorName", FormatCatalogMessage(u"Nafn læknis", {}, 3052975), ftString,
                 kNameSize, nullptr, false, 0, 0);
  AddLookupField(u"FeePercent", u"Aðstöðugjaldsprósenta", ftFloat, kFloatSize, nullptr, false, 0,
                 0);
  AddLookupField(u"Group", FormatCatalogMessage(u"Yfirhópur", {}, 3054924), ftString, kGroupSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"SubGroup", FormatCatalogMessage(u"Hópur", {}, 3054925), ftString, kGroupSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"GroupName", FormatCatalogMessage(u"Heiti yfirhóps", {}, 3054926), ftString,
                 kNameSize, nullptr, false, 0, 0);
  AddLookupField(u"SubGroupName", FormatCatalogMessage(u"Heiti hóps", {}, 3054927), ftString,
                 kNameSize, nullptr, false, 0, 0);
}

void TTableGeLinks::DoCreateFields() {
  TTableGeLinksLookup::DoCreateFields();
  fItemDescription = vqFieldByName(u"ItemDescription", true);
  fDoctorName = vqFieldByName(u"DoctorName", true);
  fFeePercent = vqFieldByName(u"FeePercent", true);
  fGroup = vqFieldByName(u"Group", true);
  fSubGroup = vqFieldByName(u"SubGroup", true);
  fGroupName = vqFieldByName(u"GroupName", true);
  fSubGroupName = vqFieldByName(u"SubGroupName", true);
  fGroup->Viewid = IDTABLEORGROUPHEAD;
  fSubGroup->Viewid = IDTABLEORGROUPLINE;
  // The calculated fields are active but hidden at first; a SetLinkTo method then shows those its
  // unit uses. DoLookupFields fills the names only while they are visible, which spares the
  // lookups for the rest.
  for (TvqField* field : {fItemDescription, fDoctorName, fFeePercent, fGroup, fSubGroup,
                          fGroupName, fSubGroupName}) {
    field->SetActive(true);
    Show(field, false);
  }
  // The user can edit these three, and InternalPost packs them into stored columns. A change to
  // one must therefore mark the row as modified, although no stored column has changed yet.
  fFeePercent->RecordModifiedOnChange = true;
  fGroup->RecordModifiedOnChange = true;
  fSubGroup->RecordModifiedOnChange = true;
}

// --- unit 10 ---

bool TTableGeLinks::GLOracleLinkExists(int32_t journalRecordId) {
  // Searches the full key with an empty KeyTo. A hit leaves the table on that row, which
  // GLDeleteOracleLink relies on.
  SetIndexNumber(kByUnitAndKeys);
  return Findkey({Variant::Integer(kGeLinkOraclePosted), Variant::Str(OracleKey(journalRecordId)),
                  Variant::Str(String())});
}

void TTableGeLinks::GLCreateOracleLink(int32_t journalRecordId) {
  // Calling this twice for one journal leaves a single link.
  if (GLOracleLinkExists(journalRecordId)) return;
  Insert();
  Obj()->SystemUnit()->SetAsInteger(kGeLinkOraclePosted);
  Obj()->KeyFrom()->SetAsString(OracleKey(journalRecordId));
  Post();
}

void TTableGeLinks::GLDeleteOracleLink(int32_t journalRecordId) {
  // Delete acts on the current row, so it may run only right after a successful search.
  if (GLOracleLinkExists(journalRecordId)) Delete();
}

// --- set-up for one unit ---

void TTableGeLinks::RequireActive(const char16_t* method) const {
  if (!Active()) throw Exception(u"_TTableGeLinks." + String(method) + u" - not Active");
}

// The part the three doctor units share. The callers afterwards set what differs, so their changes
// must come after this call.
void TTableGeLinks::SetUpDoctors(int32_t unit, const String& displayName) {
  RequireActive(u"SetLinkToDoctors");
  fUnit = unit;
  SetDisplayName(displayName);
  GeLinksObject& link = *Obj();
  link.KeyFrom()->SetDisplayLabel(FormatCatalogMessage(u"Læknir", {}, 3052977));
  link.KeyFrom()->MaxInputLength = 5;
  link.KeyFrom()->Viewid = kViewDoctors;
  link.KeyTo()->SetDisplayLabel(FormatCatalogMessage(u"Dags. frá", {}, 3054637));
  link.KeyTo()->MaxInputLength = 8;
  // InternalPost derives KeyTo from the date in ToTag, so the user enters the date there and not
  // in the key.
  Show(link.KeyTo(), false);
  link.StringTag_()->SetDisplayLabel(FormatCatalogMessage(u"Vörunúmer", {}, 3052978));
  link.StringTag_()->Viewid = kViewItems;
  link.ToTag()->SetDisplayLabel(FormatCatalogMessage(u"Dags. frá", {}, 3054639));
  // The column is an integer; this type makes it shown and entered as a date.
  link.ToTag()->SetInternalDataType(kPackedDateType);
  link.DoubleTag()->SetDisplayLabel(u"Aðstöðug.afsl. prós.");
  Show(fFeePercent, true);
  // DoLookupFields reads the item and doctor names from these two tables and leaves the names out
  // while they are not open.
  OpenRegisteredTable(Database(), fItems, u"_TTableINItems");
  OpenRegisteredTable(Database(), fDoctors, u"_TTableARDoctors");
}

void TTableGeLinks::SetLinkToDoctors() {
  // A link of one doctor to one item: KeyFrom holds the doctor and StringTag_ the item number.
  SetUpDoctors(kGeLinkDoctorToItem, u"Aðstöðugjaldsprósentutenging við vörunúmer");
  Show(Obj()->StringTag_(), true);
  Show(fItemDescription, true);
  Show(fDoctorName, true);
}

void TTableGeLinks::SetLinkToDoctorsFacilitiesFee() {
  // A doctor's general fee has no item, so the item number and its description are hidden.
  SetUpDoctors(kGeLinkDoctorFacilitiesFee, u"Aðstöðugjaldsprósenta fyrir lækni");
  Show(Obj()->StringTag_(), false);
  Show(fItemDescription, false);
  Show(fDoctorName, true);
}

void TTableGeLinks::SetLinkToDoctorsItemFacilitiesFee() {
  SetUpDoctors(kGeLinkDoctorItemFacilitiesFee,
               FormatCatalogMessage(u"Aðstöðugjaldsprósenta fyrir vörunúmer", {}, 3052976));
  // In this unit KeyFrom holds the item instead of the doctor, so the doctor's label, length and
  // view set just before are replaced.
  GeLinksObject& link = *Obj();
  link.KeyFrom()->SetDisplayLabel(FormatCatalogMessage(u"Vörunúmer", {}, 3052978));
  link.KeyFrom()->MaxInputLength = 20;
  link.KeyFrom()->Viewid = kViewItems;
  Show(fItemDescription, true);
  Show(link.KeyTo(), true);
  Show(fDoctorName, false);
  Show(link.StringTag_(), false);
  Show(link.DoubleTag(), false);
}

void TTableGeLinks::SetLinkToItemOnWeb() {
  RequireActive(u"SetLinkToItemOnWeb");
  // DoLookupFields takes the item from KeyFrom when fUnit has this value and from StringTag_
  // otherwise.
  fUnit = kGeLinkFilterGroupForItemToShowOnWeb;
  SetDisplayName(FormatCatalogMessage(u"Skilyrtir hópar fyrir atburði á vef", {}, 3054928));
  GeLinksObject& link = *Obj();
  link.KeyFrom()->SetDisplayLabel(FormatCatalogMessage(u"Vörunúmer", {}, 3054929));
  link.KeyFrom()->MaxInputLength = 20;
  link.KeyFrom()->Viewid = kViewItems;
  // One key column holds main group and group together; the user edits them as the two separate
  // fields shown below.
  link.KeyTo()->SetDisplayLabel(FormatCatalogMessage(u"Yfirhópur/Hópur", {}, 3054930));
  OpenRegisteredTable(Database(), fGroupHeads, u"_TTableORGrouphead");
  OpenRegisteredTable(Database(), fGroupLines, u"_TTableORGroupline");
  OpenRegisteredTable(Database(), fItems, u"_TTableINItems");
  for (TvqField* field : {fGroupName, fSubGroupName, fGroup, fSubGroup, fItemDescription}) {
    Show(field, true);
  }
  Show(fDoctorName, false);
}

// --- fees ---

double TTableGeLinks::DoctorFacilitiesFee() { return FeeOf(Obj()->FromTag()->GetAsInteger()); }

// Stored as a plain percentage, without the two-way scaling the fee has.
double TTableGeLinks::DoctorFacilitiesFeeDiscount() { return Obj()->DoubleTag()->GetAsFloat(); }

// Walks back from the newest link of the key and stops at the first one that is not later than the
// date and that decides accepts. With links from 20230101 and 20240101, the date 20230615 gives
// the one from 20230101.
bool TTableGeLinks::LastAtOrBefore(int32_t unit, const String& keyFrom, const String& dateText,
                                   const std::function<bool()>& decides) {
  SetIndexNumber(kByUnitAndKeys);
  SetRange({Variant::Integer(unit), Variant::Str(keyFrom)});
  bool found = false;
  try {
    // KeyTo is the valid-from date as yyyymmdd, so later dates compare greater as text. Last
    // leaves the table at its end on the last row; Prior on the first row marks the beginning.
    First();
    // An empty range skips the walk, since there is no last row to stand on.
    if (!Eof()) {
      for (Last();;) {
        if (Obj()->KeyTo()->GetAsString() <= dateText && decides()) {
          found = true;
          break;
        }
        Prior();
        if (Bof()) break;
      }
    }
  } catch (...) {
    CancelRange();
    throw;
  }
  // The row's id is noted before the range is cancelled, and the row is then found again by it, so
  // that on true the caller can read the fee from the current row. A hit leaves index 0 set;
  // callers have to choose their index again.
  const int32_t recordId = found ? Obj()->RecordId()->GetAsInteger() : 0;
  CancelRange();
  if (found) {
    SetIndexNumber(0);
    found = Findkey({Variant::Integer(recordId)});
  }
  return found;
}

double TTableGeLinks::FindDoctorFacilitiesFee(const String& doctor, const String& itemCode,
                                              double& feeDiscount, uint32_t date) {
  // Set first, so the caller gets a discount of 0 on the paths that find no fee.
  feeDiscount = 0;
  const String dateText = DateText(date);
  // Reads fee and discount from the row LastAtOrBefore has just left current, so it must run
  // before the next search. A discount counts only together with a fee other than zero.
  auto take = [&] {
    const double fee = DoctorFacilitiesFee();
    if (!IsZeroWithin(kZeroExponent, fee)) feeDiscount = DoctorFacilitiesFeeDiscount();
    return fee;
  };
  // The doctor's own link of the item, the latest valid on the date, decides even with fee 0.
  if (LastAtOrBefore(kGeLinkDoctorToItem, doctor, dateText, [&] {
        return CompareTextIcelandic(Obj()->StringTag_()->GetAsString(), itemCode) == 0;
      })) {
    return take();
  }
  // Without a link for the item the result is 0, and the doctor's general fee is not looked at.
  if (!LastAtOrBefore(kGeLinkDoctorItemFacilitiesFee, itemCode, dateText, [] { return true; })) {
    return 0;
  }
  double fee = take();
  // An item's fee of 0 stands: the doctor's general fee does not replace it.
  if (IsZeroWithin(kZeroExponent, fee)) return fee;
  // The general fee takes over only if it is not zero, and then brings its own discount. An item
  // fee of 10 with a general fee of 15 gives 15; with a general fee of 0 it stays 10.
  if (LastAtOrBefore(kGeLinkDoctorFacilitiesFee, doctor, dateText, [] { return true; }) &&
      !IsZeroWithin(kZeroExponent, DoctorFacilitiesFee())) {
    fee = DoctorFacilitiesFee();
    feeDiscount = DoctorFacilitiesFeeDiscount();
  }
  return fee;
}

String TTableGeLinks::ReturnGroup() {
  // The first half of KeyTo without its padding; a key shorter than 20 characters is simply the
  // main group.
  return TrimRight(Obj()->KeyTo()->GetAsString().substr(0, kGroupWidth));
}

String TTableGeLinks::ReturnSubgroup() {
  const String keyTo = Obj()->KeyTo()->GetAsString();
  // A key that ends within the first half has no group; the check also keeps substr from starting
  // beyond the end of the text.
  return keyTo.size() <= kGroupWidth ? String() : TrimRight(keyTo.substr(kGroupWidth, kGroupWidth));
}

// --- hooks ---

void TTableGeLinks::DoLookupFields() {
  TTableGeLinksLookup::DoLookupFields();
  GeLinksObject& link = *Obj();
  if (fItems != nullptr && fItemDescription != nullptr && fItemDescription->Active() &&
      fItemDescription->VisibleSystemState()) {
    // For the item fee unit StringTag_ works as well, because InternalPost copies the item number
    // from KeyFrom into it.
    const String item = fUnit == kGeLinkFilterGroupForItemToShowOnWeb
                            ? link.KeyFrom()->GetAsString()
                            : link.StringTag_()->GetAsString();
    fItems->SetIndexNumber(kItemsByCode);
    // A failed search writes an empty text, so the name from the row shown before does not stay.
    // The doctor's name works the same way.
    fItemDescription->SetAsString(fItems->Findkey({Variant::Str(item)})
                                      ? fItems->vqFieldByName(u"Description")->GetAsString()
                                      : String());
  }
  if (fDoctors != nullptr && fDoctorName != nullptr && fDoctorName->Active() &&
      fDoctorName->VisibleSystemState()) {
    fDoctors->SetIndexNumber(1);
    fDoctorName->SetAsString(fDoctors->Findkey({link.KeyFrom()->GetAsVariant()})
                                 ? fDoctors->vqFieldByName(u"Name")->GetAsString()
                                 : String());
  }
  if (fFeePercent != nullptr && IsDoctorUnit(link.SystemUnit()->GetAsInteger())) {
    fFeePercent->SetAsFloat(DoctorFacilitiesFee());
    // Filling the field from the stored value is no edit. InternalPost checks Modified to decide
    // whether to pack the fee again, and does the same for the two group fields below.
    fFeePercent->SetModified(false);
  }
  if (fGroup != nullptr && fGroup->Active()) {
    fGroup->SetAsString(ReturnGroup());
    fGroup->SetModified(false);
  }
  if (fSubGroup != nullptr && fSubGroup->Active()) {
    fSubGroup->SetAsString(ReturnSubgroup());
    fSubGroup->SetModified(false);
  }
  // Found once and used twice: the main group's name comes from this row, and its RecordId is the
  // key for finding the group's line.
  const bool headFound =
      fGroupHeads != nullptr &&
      [&] {
        fGroupHeads->SetIndexNumber(1);
        return fGroupHeads->Findkey({Variant::Integer(kMemberGroupType), Variant::Str(ReturnGroup())});
      }();
  if (fGroupName != nullptr && fGroupName->Active() && fGroupName->VisibleSystemState() &&
      fGroupHeads != nullptr) {
    fGroupName->SetAsString(headFound ? fGroupHeads->vqFieldByName(u"Description")->GetAsString()
                                      : String());
  }
  if (fSubGroupName != nullptr && fSubGroupName->Active() && fSubGroupName->VisibleSystemState() &&
      fGroupLines != nullptr) {
    String name;
    // Groups are numbered within their main group, so without a main group there is nothing to
    // search and the name stays empty.
    if (headFound) {
      fGroupLines->SetIndexNumber(kGroupLinesByHead);
      if (fGroupLines->Findkey({fGroupHeads->vqFieldByName(u"RecordId")->GetAsVariant(),
                                Variant::Str(ReturnSubgroup())})) {
        name = fGroupLines->vqFieldByName(u"Description")->GetAsString();
      }
    }
    fSubGroupName->SetAsString(name);
  }
}

void TTableGeLinks::InternalPost() {
  GeLinksObject& link = *Obj();
  const int32_t unit = link.SystemUnit()->GetAsInteger();
  if (IsDoctorUnit(unit)) {
    // The key is rebuilt from the date on each post of a doctor link, which keeps the order
    // LastAtOrBefore depends on; a value entered directly in KeyTo is overwritten.
    link.KeyTo()->SetAsString(DateText(static_cast<uint32_t>(link.ToTag()->GetAsInteger())));
    if (fFeePercent != nullptr && fFeePercent->Modified()) {
      const double fee = fFeePercent->GetAsFloat();
      // A stored 100 or less reads as a whole percentage: such a fee would come back 100 times
      // too large.
      if (fee > 0 && fee <= kSmallestStorableFee) {
        throw Exception(fFeePercent->DisplayLabel() +
                        u" þarf að vera 0 eða hærri en 1,00 (lægri prósenta geymist ekki)");
      }
      // Stored as hundredths, so 12.5 becomes 1250. Rounding is needed because 1.15 * 100 comes
      // out just under 115 in floating point and would be cut to 114. A fee of 0 is stored as 0.
      link.FromTag()->SetAsInteger(static_cast<int32_t>(std::nearbyint(fee * 100)));
    }
  }
  if (unit == kGeLinkFilterGroupForItemToShowOnWeb &&
      ((fGroup != nullptr && fGroup->Modified()) || (fSubGroup != nullptr && fSubGroup->Modified()))) {
    // Both halves are written even if one was edited, since the other field still holds the loaded
    // value. The padding puts the group at position 20, where ReturnSubgroup looks for it.
    link.KeyTo()->SetAsString(PadRight(fGroup->GetAsString(), kGroupWidth) +
                              PadRight(fSubGroup->GetAsString(), kGroupWidth));
  }
  if (unit == kGeLinkDoctorItemFacilitiesFee) {
    // Keeps the item number where DoLookupFields reads it for the description.
    link.StringTag_()->SetAsString(link.KeyFrom()->GetAsString());
  }
  TTableGeLinksLookup::InternalPost();
}

void TTableGeLinks::Validate(StringList* warningMessage) {
  TTableGeLinksLookup::Validate(warningMessage);
  TValidationMessages messages(*this);
  GeLinksObject& link = *Obj();
  const int32_t unit = link.SystemUnit()->GetAsInteger();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const String mustEnter = u"Slá verður inn ";
  const String inRange = u" þarf að vera á bilinu 0..100";
  if (IsDoctorUnit(unit)) {
    if (link.KeyFrom()->GetAsString().empty()) {
      messages.FailFormatted(mustEnter + link.KeyFrom()->DisplayLabel(), link.KeyFrom());
    }
    // A date of 0 means none was entered; the link would then be filed under a key of zeros and
    // count as valid on every date.
    if (link.ToTag()->GetAsInteger() == 0) {
      messages.FailFormatted(mustEnter + link.ToTag()->DisplayLabel(), link.ToTag());
    }
    const double fee = fFeePercent != nullptr ? fFeePercent->GetAsFloat() : 0;
    // Range errors are tested first, so a fee gets at most one message. Zero is allowed and means
    // no fee.
    if (fee < 0 || fee > 100) {
      messages.FailFormatted(fFeePercent->DisplayLabel() + inRange, fFeePercent);
    } else if (fee > 0 && fee <= kSmallestStorableFee) {
      messages.FailFormatted(fFeePercent->DisplayLabel() +
                                 u" þarf að vera 0 eða hærri en 1,00 (lægri prósenta geymist ekki)",
                             fFeePercent);
    }
    const double discount = link.DoubleTag()->GetAsFloat();
    if (discount < 0 || discount > 100) {
      messages.FailFormatted(link.DoubleTag()->DisplayLabel() + inRange, link.DoubleTag());
    }
  } else if (unit == kGeLinkFilterGroupForItemToShowOnWeb && company != nullptr) {
    bool failed = false;
    // Besides collecting the message this sets failed, which holds back the duplicate scan until
    // item and groups are in order.
    auto fail = [&](const String& text, TvqField* field) {
      failed = true;
      messages.FailFormatted(text, field);
    };
    const String item = link.KeyFrom()->GetAsString();
    if (item.empty()) {
      fail(mustEnter + link.KeyFrom()->DisplayLabel(), link.KeyFrom());
    } else if (!company->ItemCodeExists(item, false)) {
      fail(u"Vörunúmerið " + item + u" er ekki til.", link.KeyFrom());
    }
    const String group = fGroup->GetAsString();
    const String subGroup = fSubGroup->GetAsString();
    if (group.empty()) {
      fail(mustEnter + fGroup->DisplayLabel(), fGroup);
    } else if (company->ORGroupExists(kMemberGroupType, group, false)) {
      // Read right after the successful ORGroupExists, which leaves the company's group table on
      // the found row. Groups are checked under this id; an empty one is accepted and means the
      // whole main group.
      const int32_t headId = tables::ORGroupheadTable(*company).vqFieldByName(u"RecordId")->GetAsInteger();
      if (!subGroup.empty() && !company->ORSubGroupExists(headId, subGroup, false)) {
        fail(u"Hópurinn " + subGroup + u" er ekki til.", fSubGroup);
      }
    } else {
      fail(u"Yfirhópurinn " + group + u" er ekki til.", fSubGroup);
    }
    if (!failed) {
      // The scan runs on the company's own links table, so the row being validated here stays
      // current. The range covers the links of this item.
      TvqTable& links = tables::GeLinksTable(*company);
      links.SetIndexNumber(kByUnitAndKeys);
      links.SetRange({Variant::Integer(kGeLinkFilterGroupForItemToShowOnWeb), Variant::Str(item)});
      try {
        const int32_t self = link.RecordId()->GetAsInteger();
        for (links.First(); !links.Eof(); links.Next()) {
          // A row being edited must not clash with itself.
          if (links.vqFieldByName(u"RecordId")->GetAsInteger() == self) continue;
          const String keyTo = links.vqFieldByName(u"KeyTo")->GetAsString();
          const String otherGroup = TrimRight(keyTo.substr(0, kGroupWidth));
          if (CompareTextIcelandic(otherGroup, group) != 0) continue;
          const String otherSub =
              keyTo.size() <= kGroupWidth ? String() : TrimRight(keyTo.substr(kGroupWidth, kGroupWidth));
          // A link without a group covers the entire main group, so it excludes other links to
          // that main group, and the reverse. A alone clashes with A/B, while A/B and A/C may
          // stand side by side.
          if (otherSub.empty() || subGroup.empty()) {
            messages.FailFormatted(u"Þegar er búið að skrá inn yfirhóp " + group, fGroup);
            break;
          }
          if (CompareTextIcelandic(otherSub, subGroup) == 0) {
            messages.FailFormatted(u"Þegar er búið að skrá inn yfirhóp/hóp " + group + u"/" + subGroup,
                                   fGroup);
            break;
          }
        }
      } catch (...) {
        // The table is shared, so the range has to go before the error is passed on.
        links.CancelRange();
        throw;
      }
      links.CancelRange();
    }
  }
  // Raises what was collected in either branch; other units add no messages of their own here.
  messages.RaiseIfAny();
}

}  // namespace brennic
