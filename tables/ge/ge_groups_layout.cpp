/*
 * Changes how the fields of a groups table look and take input to suit one group type. The
 * differences stand as constant rows, and ApplyGroupKindLayout carries them out: it first hides
 * the common set, then settles the colour and resource fields, and last applies the type's own
 * rows, which therefore win. It resets no labels, views or lengths left by an earlier type. Save
 * the settings before the first layout and restore them before applying another, or the two types
 * mix.
 */
#include "tables/ge/ge_groups_layout.h"

#include <algorithm>
#include <span>

#include "db/table/table.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

// kShown clears the field's whole system state; kMandatory replaces it with the mandatory bit
// alone, which also makes a hidden field visible. kKeep leaves the state to the steps before the
// rows.
enum class Show : uint8_t { kKeep, kShown, kMandatory };
// kMultiCustLedgerCodes needs the municipal switch as well as its own; see Applies.
enum class When : uint8_t { kAlways, kMunicipal, kMultiCustLedgerCodes };

// What a group type changes on one field; a setting left at its default stays as it is.
struct FieldRow {
  // Must be one of kLayoutFields, or the change is not covered by saving and restoring.
  const char16_t* field;
  Show show = Show::kKeep;
  const char16_t* label = nullptr;
  int32_t labelId = 0;  // 0: the label is set as it stands
  int32_t view = -1;
  int maxLength = -1;
  // Unset is -1 here because 0 is a real setting: kind 48 shows its amounts without decimals.
  int decimals = -1;
  // For this and comboKey 0 means unset, so a row cannot set either of them back to 0.
  int32_t internalType = 0;
  int32_t comboKey = 0;
  TFieldOptions option = foNone;
};

// The span only refers to one of the constant arrays below. A kind may have several rows, each
// with its own condition, as kind 10 has.
struct KindRow {
  int32_t kind;
  When when;
  std::span<const FieldRow> fields;
};

constexpr int32_t kDateType = 1040;
constexpr int32_t kComboType = 1029;

// The fields that are saved and restored. It has to cover each field that ApplyGroupKindLayout or
// a row below touches; a field missing here would keep one type's settings when the next is shown.
constexpr const char16_t* kLayoutFields[] = {
    u"Group",    u"Description", u"Itemcode", u"NOTUSED", u"Color", u"Linked", u"LinkType",
    u"Owned", u"OwnerRecordId", u"EMR_Count", u"EMR_MaxBookingPercent", u"IN_SelkinGroupCode",
    u"IN_EDIDefaultProfitRatio", u"SO_Size", u"ReleaseDate", u"Obsolete", u"Dim1", u"Dim2",
    u"Dim3", u"NotMoveToPoJournal", u"Tala1", u"Tala2", u"Tala3", u"Tala4", u"Tala5",
    u"MemoText"};

// Hidden for every type that does not show them itself.
constexpr const char16_t* kHiddenByDefault[] = {
    u"Tala1", u"Tala2", u"Tala3", u"Tala4", u"Tala5", u"NOTUSED", u"Itemcode", u"SO_Size",
    u"Obsolete", u"ReleaseDate", u"Dim1", u"Dim2", u"Dim3"};
// The kinds that show Color; the others hide it.
constexpr int32_t kColorKinds[] = {12, 13, 19, 21, 28, 32, 33, 34, 41, 44, 50, 54, 68};
// Shown together for the resource kinds and hidden for the rest, after which a kind's rows may
// bring single ones back under another label, as kind 32 does with EMR_Count and kind 36 with
// Linked.
constexpr const char16_t* kResourceFields[] = {u"EMR_Count", u"EMR_MaxBookingPercent", u"Linked",
                                               u"LinkType",  u"Owned", u"OwnerRecordId"};
constexpr int32_t kResourceKinds[] = {5, 6};
constexpr int32_t kEdiKind = 8;

constexpr FieldRow kKind10[] = {
    {.field = u"IN_SelkinGroupCode", .show = Show::kShown, .label = u"Fjöldi daga milli reikninga",
     .labelId = 3047551}};
// Kept apart from kKind10 because it has a stricter condition; when that holds, both arrays are
// applied.
constexpr FieldRow kKind10Ledger[] = {
    {.field = u"Dim1", .show = Show::kShown, .label = u"Bókunarflokkur", .view = 8450,
     .maxLength = 4}};
// Tala1 and Tala2 serve here as a from and a to date, by a change of internal type; kind 48 uses
// the same fields as plain numbers.
constexpr FieldRow kKind21[] = {
    {.field = u"Tala1", .show = Show::kShown, .label = u"Dags. frá", .labelId = 3041432,
     .internalType = kDateType},
    {.field = u"Tala2", .show = Show::kShown, .label = u"Dags. til", .labelId = 3041433,
     .internalType = kDateType}};
// These labels have no catalogue id, so they appear as written here.
constexpr FieldRow kKind27[] = {
    {.field = u"Description", .label = u"Texti fjárhagsbókunar"},
    {.field = u"Dim1", .show = Show::kShown, .label = u"Aðildarfélag", .view = 12102},
    {.field = u"Dim2", .show = Show::kShown, .label = u"Lánardrottinn", .view = 8704}};
constexpr FieldRow kKind28[] = {
    {.field = u"SO_Size", .show = Show::kShown, .label = u"Hólfnúmer", .labelId = 3053190},
    {.field = u"NotMoveToPoJournal", .show = Show::kShown}};
constexpr FieldRow kKind29[] = {
    {.field = u"Tala1", .show = Show::kShown, .label = u"Sjóður 1"},
    {.field = u"Tala2", .show = Show::kShown, .label = u"Sjóður 2"},
    {.field = u"Tala3", .show = Show::kShown, .label = u"Sjóður 3"},
    {.field = u"Tala4", .show = Show::kShown, .label = u"Sjóður 4"},
    {.field = u"Tala5", .show = Show::kShown, .label = u"Sjóður 5"}};
constexpr FieldRow kKind30[] = {{.field = u"Itemcode", .show = Show::kShown}};
// Description has no show setting: it is not among the fields hidden by default, so a new label is
// enough.
constexpr FieldRow kKind31[] = {
    {.field = u"Description", .label = u"Staðsetning"},
    {.field = u"Dim1", .show = Show::kShown, .label = u"VSK flokkur", .view = 10241,
     .maxLength = 4},
    {.field = u"Dim2", .show = Show::kShown, .label = u"Skiptistrengur sölubókunarflokks",
     .view = 9217, .maxLength = 4},
    {.field = u"Dim3", .show = Show::kShown, .label = u"Gjaldmiðill", .view = 12046,
     .maxLength = 4},
    {.field = u"NOTUSED", .show = Show::kShown, .label = u"VAT No."}};
// The two EMR fields, hidden as resource fields for this kind, come back as combo boxes for the
// message type and the language. Each needs both the combo type and its combo key.
constexpr FieldRow kKind32[] = {
    {.field = u"Group", .maxLength = 5},
    {.field = u"Description", .label = u"Nafn"},
    {.field = u"NOTUSED", .show = Show::kShown, .label = u"Sími"},
    {.field = u"MemoText", .label = u"Netfang"},
    {.field = u"Itemcode", .show = Show::kShown, .label = u"Starfsmaður", .view = 10250},
    {.field = u"EMR_Count", .show = Show::kShown, .label = u"Tegund skilaboða",
     .internalType = kComboType, .comboKey = 1115},
    {.field = u"EMR_MaxBookingPercent", .show = Show::kShown, .label = u"Tungumál",
     .internalType = kComboType, .comboKey = 1051}};
constexpr FieldRow kKind35[] = {
    {.field = u"EMR_Count", .show = Show::kShown, .label = u"Gerð verðbreytingar",
     .labelId = 3040462},
    {.field = u"Tala1", .show = Show::kShown, .label = u"Gildi verðbreytingar",
     .labelId = 3040463, .decimals = 4},
    {.field = u"EMR_MaxBookingPercent", .show = Show::kShown, .label = u"Verðbr. virkt í mán.",
     .labelId = 3040464},
    {.field = u"IN_SelkinGroupCode", .show = Show::kShown, .label = u"Vísitala",
     .labelId = 3040487, .comboKey = 125},
    {.field = u"Obsolete", .show = Show::kShown}};
constexpr FieldRow kKind36[] = {
    {.field = u"Description", .label = u"Lýsing"},
    {.field = u"Linked", .show = Show::kShown, .label = u"Skrá viðbótarlýsingu",
     .labelId = 3048841}};
// Applied only with the municipal switch. Without it kind 37 gets just the common layout: NOTUSED,
// Dim1 and Dim2 stay hidden, and Group and Description keep their labels.
constexpr FieldRow kKind37[] = {
    {.field = u"Group", .label = u"Fasteignatekjuflokkur", .labelId = 3042713},
    {.field = u"Description", .label = u"Heiti tekjuflokks", .labelId = 3042714},
    {.field = u"NOTUSED", .show = Show::kShown, .label = u"2 viðbótarstafir", .labelId = 3054933,
     .maxLength = 2},
    {.field = u"Dim1", .show = Show::kShown, .label = u"Deild", .labelId = 3042715, .view = 10242,
     .maxLength = 12},
    {.field = u"Dim2", .show = Show::kShown, .label = u"Bókhaldslykill", .labelId = 3042716,
     .view = 8192, .maxLength = 10}};
constexpr FieldRow kKind38[] = {
    {.field = u"Group", .label = u"GOFOG flokkur", .labelId = 3041950},
    {.field = u"Description", .label = u"GOFOG heiti", .labelId = 3041951}};
constexpr FieldRow kKind39[] = {
    {.field = u"Group", .label = u"GFS flokkur", .labelId = 3041952},
    {.field = u"Description", .label = u"GFS heiti", .labelId = 3041953}};
constexpr int32_t kViewPayCodes = 9995;
// Six fields, Description among them, each take a pay code of at most four characters from the
// same view: three for day work (Dv) and three for overtime (Yv). Group picks the project.
constexpr FieldRow kKind45[] = {
    {.field = u"Group", .label = u"Marel verkefni", .view = 10243},
    {.field = u"Description", .show = Show::kShown, .label = u"Dagvinna", .view = kViewPayCodes,
     .maxLength = 4},
    {.field = u"Itemcode", .show = Show::kShown, .label = u"Dv Fatapeningar",
     .view = kViewPayCodes, .maxLength = 4},
    {.field = u"NOTUSED", .show = Show::kShown, .label = u"Dv Bónus", .view = kViewPayCodes,
     .maxLength = 4},
    {.field = u"Dim1", .show = Show::kShown, .label = u"Yfirvinna", .view = kViewPayCodes,
     .maxLength = 4},
    {.field = u"Dim2", .show = Show::kShown, .label = u"Yv Fatapeningar", .view = kViewPayCodes,
     .maxLength = 4},
    {.field = u"Dim3", .show = Show::kShown, .label = u"Yv Bónus", .view = kViewPayCodes,
     .maxLength = 4}};
constexpr FieldRow kKind46[] = {{.field = u"Obsolete", .show = Show::kShown,
                                 .label = u"Leyfa stofnun á uppskrift án lína",
                                 .labelId = 3047552}};
constexpr FieldRow kKind48[] = {
    {.field = u"Tala1", .show = Show::kShown, .label = u"Svæði", .labelId = 3046019,
     .decimals = 0},
    {.field = u"Tala2", .show = Show::kShown, .label = u"Grunnverð", .labelId = 3046020,
     .decimals = 0},
    {.field = u"Tala3", .show = Show::kShown, .label = u"Kílóverð", .labelId = 3046021,
     .decimals = 0}};
constexpr FieldRow kKind53[] = {{.field = u"NOTUSED", .show = Show::kShown,
                                 .label = u"Skuldunautur", .view = 8448, .maxLength = 12}};
constexpr FieldRow kKind68[] = {
    {.field = u"SO_Size", .show = Show::kShown, .label = u"Mynd", .labelId = 3052453,
     .option = foLookup},
    {.field = u"Color", .show = Show::kShown},
    {.field = u"NOTUSED", .show = Show::kShown}};
// Tala1 becomes visible through kMandatory, so it needs no kShown; kinds 85 and 90 do the same.
constexpr FieldRow kKind71[] = {
    {.field = u"Itemcode", .show = Show::kShown, .label = u"Skuldunautur", .labelId = 3053693,
     .view = 8448, .maxLength = 12},
    {.field = u"Tala1", .show = Show::kMandatory, .label = u"Umboðslaun %", .labelId = 3053694,
     .decimals = 2}};
constexpr FieldRow kKind84[] = {
    {.field = u"Group", .label = u"Kaupskr.auðk.", .labelId = 3054640},
    {.field = u"Description", .label = u"Lýsing", .labelId = 3054641}};
constexpr FieldRow kKind85[] = {
    {.field = u"Group", .label = u"Leið", .labelId = 3054642},
    {.field = u"Description", .label = u"Lýsing", .labelId = 3054643},
    {.field = u"Tala1", .show = Show::kMandatory, .label = u"Lsj mótfrl %", .labelId = 3054644,
     .decimals = 2}};
constexpr FieldRow kKind86[] = {
    {.field = u"Tala1", .show = Show::kShown, .label = u"Númer í lista", .labelId = 3054932,
     .decimals = 0},
    {.field = u"Itemcode", .show = Show::kShown}};
constexpr FieldRow kKind87[] = {{.field = u"Tala1", .show = Show::kShown,
                                 .label = u"Númer í lista", .labelId = 3054932, .decimals = 0}};
// The two texts without an id of their own are formatted as they stand.
constexpr FieldRow kKind89[] = {
    {.field = u"Group", .label = u"Taxti"},
    {.field = u"Description", .label = u"Lýsing"},
    {.field = u"Linked", .show = Show::kShown, .label = u"Yfirvinna"}};
// By its label the month count takes 13 to mean the rest of the year, so the value is not limited
// to 12.
constexpr FieldRow kKind90[] = {
    {.field = u"Itemcode", .show = Show::kShown, .label = u"Vörunúmer", .view = 9216,
     .maxLength = 20},
    {.field = u"Tala1", .show = Show::kMandatory, .label = u"Fjöldi mánaða (13 út árið)",
     .decimals = 0}};

// An array above has no effect until it is listed here. A kind without an entry, such as 12, gets
// only the common layout. Where two entries of one kind set the same field, the later one wins.
constexpr KindRow kKindRows[] = {
    {10, When::kAlways, kKind10},        {10, When::kMultiCustLedgerCodes, kKind10Ledger},
    {21, When::kAlways, kKind21},        {27, When::kAlways, kKind27},
    {28, When::kAlways, kKind28},        {29, When::kAlways, kKind29},
    {30, When::kAlways, kKind30},        {31, When::kAlways, kKind31},
    {32, When::kAlways, kKind32},        {35, When::kAlways, kKind35},
    {36, When::kAlways, kKind36},        {37, When::kMunicipal, kKind37},
    {38, When::kMunicipal, kKind38},     {39, When::kMunicipal, kKind39},
    {45, When::kAlways, kKind45},        {46, When::kAlways, kKind46},
    {48, When::kAlways, kKind48},        {53, When::kAlways, kKind53},
    {68, When::kAlways, kKind68},        {71, When::kAlways, kKind71},
    {84, When::kAlways, kKind84},        {85, When::kAlways, kKind85},
    {86, When::kAlways, kKind86},        {87, When::kAlways, kKind87},
    {89, When::kAlways, kKind89},        {90, When::kAlways, kKind90}};

template <class Range>
bool Holds(const Range& range, int32_t kind) {
  return std::find(std::begin(range), std::end(range), kind) != std::end(range);
}

// Adds the bit and keeps the others, whereas showing a field sets its whole state to 0.
void Hide(TvqField& field) {
  field.SetSystemState(field.SystemState() | SystemStateBit(sfsNOTVisible));
}

void ShowOrHide(TvqField& field, bool shown) {
  if (shown) {
    field.SetSystemState(0);
  } else {
    Hide(field);
  }
}

bool Applies(When when, const GroupLayoutSwitches& switches) {
  switch (when) {
    case When::kMunicipal:
      return switches.municipal;
    case When::kMultiCustLedgerCodes:
      return switches.municipal && switches.multiCustLedgerCodes;
    case When::kAlways:
      break;
  }
  return true;
}

// Applies only the settings the row gives. For Dim1 of kind 37 the state becomes 0, the label
// comes from catalogue id 3042715, the view becomes 10242 and the length 12, while decimals, type,
// combo key and options stay as they were.
void ApplyRow(TvqTable& table, const FieldRow& row) {
  TvqField& field = *table.vqFieldByName(row.field, true);
  if (row.show == Show::kShown) field.SetSystemState(0);
  if (row.show == Show::kMandatory) field.SetSystemState(SystemStateBit(sfsMandatory));
  if (row.label != nullptr) {
    field.SetDisplayLabel(row.labelId != 0 ? FormatCatalogMessage(row.label, {}, row.labelId)
                                           : String(row.label));
  }
  if (row.view >= 0) field.Viewid = row.view;
  // The length is stored in one byte, so a row may ask for at most 255; the longest here is 20.
  if (row.maxLength >= 0) field.MaxInputLength = static_cast<uint8_t>(row.maxLength);
  if (row.decimals >= 0) field.Decimals = row.decimals;
  if (row.internalType != 0) field.SetInternalDataType(row.internalType);
  if (row.comboKey != 0) field.SetComboKey(row.comboKey);
  // Replaces the field's options as a whole; it does not add to them.
  if (row.option != foNone) field.FieldOptions = row.option;
}

}  // namespace

// The result holds pointers to the table's own fields, so it can be used only while those fields
// exist. A name the table does not have is left out, and restoring then passes over it.
std::vector<GroupFieldSettings> SaveGroupFieldSettings(TvqTable& table) {
  std::vector<GroupFieldSettings> settings;
  for (const char16_t* name : kLayoutFields) {
    TvqField* field = table.vqFieldByName(name, true);
    if (field == nullptr) continue;
    settings.push_back({field, field->DisplayLabel(), field->SystemState(), field->Viewid,
                        field->SubViewid, field->MaxInputLength, field->Decimals,
                        field->InternalDataType(), field->ComboKey(), field->FieldOptions});
  }
  return settings;
}

// Writes back the whole system state, so hidden and mandatory marks both return to what they were
// when saved.
void RestoreGroupFieldSettings(const std::vector<GroupFieldSettings>& settings) {
  for (const GroupFieldSettings& saved : settings) {
    TvqField& field = *saved.field;
    field.SetDisplayLabel(saved.label);
    field.SetSystemState(saved.state);
    field.Viewid = saved.viewId;
    field.SubViewid = saved.subViewId;
    field.MaxInputLength = saved.maxLength;
    // The type and the combo key are set only where they differ, so fields no row has changed are
    // spared these calls.
    if (field.InternalDataType() != saved.internalType) field.SetInternalDataType(saved.internalType);
    if (field.ComboKey() != saved.comboKey) field.SetComboKey(saved.comboKey);
    field.Decimals = saved.decimals;
    field.FieldOptions = saved.options;
  }
}

// With kind 21 and all switches off, the default set, the profit ratio, the resource fields and
// NotMoveToPoJournal are hidden, Color is shown since 21 is in kColorKinds, and the kind's rows
// then show Tala1 and Tala2 as dates.
void ApplyGroupKindLayout(TvqTable& table, int32_t kind, const GroupLayoutSwitches& switches) {
  auto field = [&table](const char16_t* name) -> TvqField& { return *table.vqFieldByName(name); };
  for (const char16_t* name : kHiddenByDefault) Hide(field(name));
  // Kind 8 keeps this field even without the switch. Where it is not hidden its state is left
  // alone, not cleared.
  if (kind != kEdiKind && !switches.ediEanNumbers) Hide(field(u"IN_EDIDefaultProfitRatio"));
  ShowOrHide(field(u"Color"), Holds(kColorKinds, kind));
  for (const char16_t* name : kResourceFields) ShowOrHide(field(name), Holds(kResourceKinds, kind));
  // Hidden for every kind at first; only the rows of kind 28 show it again.
  Hide(field(u"NotMoveToPoJournal"));
  // Runs to the end of the list without stopping at a match, because a kind can have more than one
  // entry. It must stay after the hiding above, which would otherwise undo what the rows show.
  for (const KindRow& kindRow : kKindRows) {
    if (kindRow.kind != kind || !Applies(kindRow.when, switches)) continue;
    for (const FieldRow& row : kindRow.fields) ApplyRow(table, row);
  }
}

}  // namespace brennic
