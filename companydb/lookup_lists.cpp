// The choice lists of fields (GetLookupList, installed as the database's OnGetLookupList): a table
// of rules, each a table class (that class or one derived from it) with the fields it knows, and
// the group rule for every field that looks up the groups table. The lists only read.
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_list.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_code_tables.h"
#include "tables/em/course_tables.h"
#include "tables/ge/activity_link_table.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/date_texts_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/in/items_table.h"
#include "tables/or/member_application_group_table.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/veinsp_table.h"
#include "vocabulary/account_owner_groups.h"

namespace brennic {
namespace {

// PERSISTENT: the value list of the activity-link types, and the group types with a rule of
// their own.
constexpr int32_t kActivityLinkTypeList = 254;
constexpr int32_t kGroupTypeWithEmptyCode = 30;
constexpr int32_t kGroupTypeSizes = 68;
// The object of the leading empty entry of other group types: no group chosen.
constexpr intptr_t kNoGroup = 0x1FFFFFFF;

// A choice written in the code; object goes into the list beside the text, in the place where
// AddRows puts a row's RecordId.
struct FixedEntry {
  const char16_t* text;
  intptr_t object;
};

// The object does not identify a text here: the empty entry and the four refusals all carry 17.
const FixedEntry kJobTitles[] = {
    {u"", 17},
    {u"Verkfræðingur", 40},
    {u"Tæknifræðingur", 214},
    {u"Tölvunarfræðingur", 223},
    {u"Byggingarfræðingur", 42},
    {u"Synjun um starfsheitið Verkfræðingur", 17},
    {u"Synjun um starfsheitið Tæknifræðingur", 17},
    {u"Synjun um starfsheitið Tölvunarfræðingur", 17},
    {u"Synjun um starfsheitið Byggingarfræðingur", 17},
};

const FixedEntry kDrawingRights[] = {
    {u"", 17},
    {u"Aðaluppdrættir", 224},
    {u"Burðaþolsuppdrættir", 204},
    {u"Euring starfsheiti", 236},
    {u"Lagna- og burðarþolsuppdrættir", 228},
    {u"Lagnauppdrættir", 229},
    {u"Raflagnauppdrættir", 232},
    {u"Starfsréttindi erlendis", 235},
    {u"Synjun", 230},
    {u"Viðurkenning erlendis", 238},
};

template <size_t N>
void AddFixed(StringList& list, const FixedEntry (&entries)[N]) {
  // The size N comes from the array itself, so an entry can be added or removed without touching a
  // count.
  for (const FixedEntry& e : entries) list.AddObject(e.text, e.object);
}

using Filler = void (*)(TvqDefaultDatabase&, TvqTable&, StringList&);
using TableGetter = TvqTable& (*)(TvqDefaultDatabase&);

// One entry per row of the database's own table, first to last on index; keep (when given)
// decides which rows count.
void AddRows(TvqTable& rows, int32_t index, const char16_t* textField, StringList& list,
             bool (*keep)(TvqTable&) = nullptr) {
  rows.SetIndexNumber(index);
  // The fields are fetched once before the loop; they give the values of whatever row the table
  // stands on as it moves.
  TvqField* text = rows.vqFieldByName(textField);
  TvqField* id = rows.vqFieldByName(u"RecordId");
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (keep && !keep(rows)) continue;
    list.AddObject(text->GetAsString(), id->GetAsInteger());
  }
}

// Getter, index and field name are template arguments so that each combination becomes a plain
// function that fits Filler and can stand in the rule table. The name must be a constant array
// such as kName, because a string literal cannot be a template argument.
template <TableGetter Getter, int32_t Index, const char16_t* TextField>
void ListOf(TvqDefaultDatabase& db, TvqTable&, StringList& list) {
  AddRows(Getter(db), Index, TextField, list);
}

// Puts an empty choice with object 0 in front of what another filler adds, so that the field can
// be left blank. It is a Filler too and goes into the rule table in the same way.
template <Filler Then>
void EmptyThen(TvqDefaultDatabase& db, TvqTable& table, StringList& list) {
  list.AddObject(String(), 0);
  Then(db, table, list);
}

constexpr char16_t kName[] = u"Name";
constexpr char16_t kCourses[] = u"Courses";

void ActivityLinkTypes(TvqDefaultDatabase&, TvqTable&, StringList& list) {
  // Stops at the first value without a text and lists only 1 to 8, the values for which
  // GeActivityLinkName finds a name. If the texts run from 0 to 5, the list holds 1 to 5; value 0
  // is read but never listed, and if it has no text the list stays empty.
  for (int32_t value = 0; value <= 30; ++value) {
    String text;
    EnumValueText(kActivityLinkTypeList, value, false, text, true);
    if (text.empty()) return;
    if (value >= 1 && value <= 8) list.AddObject(text, value);
  }
}

void AccountOwnerGroups(TvqDefaultDatabase&, TvqTable&, StringList& list) {
  std::unique_ptr<StringList> groups;
  FillAccountOwnerGroupList(groups);
  for (int i = 0; i < groups->Count(); ++i) {
    const intptr_t tableId = groups->Objects(i);
    // Only customers, employees, vendors and items are offered out of the general list, each with
    // its table id as the object.
    if (tableId == IDTABLEARCUSTOMERS || tableId == IDTABLEGEEMPLOYEES ||
        tableId == IDTABLEAPVENDORS || tableId == IDTABLEINITEMS) {
      list.AddObject((*groups)[i], tableId);
    }
  }
}

void JobTitles(TvqDefaultDatabase&, TvqTable&, StringList& list) { AddFixed(list, kJobTitles); }

void DateTextChoices(TvqDefaultDatabase&, TvqTable& table, StringList& list) {
  // The cast is unchecked and holds only because the rule has already tested the class with IsA;
  // do not use this filler under a rule for another class. Types other than 1 and 2 leave the list
  // empty.
  const int32_t type = static_cast<TTableGeDateTexts&>(table).AType();
  if (type == 1) AddFixed(list, kDrawingRights);
  if (type == 2) AddFixed(list, kJobTitles);
}

void InspectionTypes(TvqDefaultDatabase& db, TvqTable&, StringList& list) {
  list.AddObject(String(), 0);
  // Types not marked as inspections are left out. The lambda must stay without captures, or it
  // could not be passed as the plain function pointer keep.
  AddRows(db.GetSOVehicleInspectionTypesTable(), 1, u"InspectionType", list,
          [](TvqTable& t) { return t.vqFieldByName(u"IsInspection")->GetAsBoolean(); });
}

// Calls onRow on each group of the type (the shared groups table, index 1); the range is
// cancelled also when a row fails.
template <class OnRow>
void WalkGroupsOfType(TvqDefaultDatabase& db, int32_t groupType, OnRow onRow) {
  // onRow gets no argument: callers take their fields from this same shared table beforehand and
  // read them on each row. It must not move the table or change its range, since the loop depends
  // on both.
  TvqTable& groups = tables::GeGroupsTable(db);
  groups.SetIndexNumber(1);
  try {
    groups.SetRange({Variant::Integer(groupType)}, {Variant::Integer(groupType)});
    for (groups.First(); !groups.Eof(); groups.Next()) onRow();
  } catch (...) {
    groups.CancelRange();
    throw;
  }
  groups.CancelRange();
}

void GroupSizes(TvqDefaultDatabase& db, TvqTable&, StringList& list) {
  TvqField* size = tables::GeGroupsTable(db).vqFieldByName(u"SO_Size");
  WalkGroupsOfType(db, kGroupTypeSizes, [&] {
    const String text = size->GetAsString();
    // The size serves as both code and description: a size of 40 gives the text "40;40" with
    // object 40.
    list.AddObject(text + u";" + text, size->GetAsInteger());
  });
}

void YesNo(TvqDefaultDatabase&, TvqTable&, StringList& list) {
  list.AddObject(u"Já", -1);
  list.AddObject(u"Nei", -1);
}

// The group rule: the groups of the field's group type, when the field looks up the groups
// table.
void GroupRule(TvqDefaultDatabase& db, TvqField& field, StringList& list) {
  // A field that looks up some other table gets no choices from this rule.
  if (field.Viewid != IDTABLEGEGROUPS) return;
  const int32_t groupType = field.SubViewid;
  // Three cases: type 30 starts with an empty entry with object 0, type 68 has no empty entry, and
  // any other type, say 5, starts with one whose object is kNoGroup.
  if (groupType == kGroupTypeWithEmptyCode) list.AddObject(u";", 0);
  if (groupType != kGroupTypeWithEmptyCode && groupType != kGroupTypeSizes) {
    list.AddObject(u";", kNoGroup);
  }
  TvqTable& groups = tables::GeGroupsTable(db);
  TvqField* code = groups.vqFieldByName(u"Group");
  TvqField* description = groups.vqFieldByName(u"Description");
  // For type 68 the object is the size, as in GroupSizes, and for the other types it is the
  // group's colour. The text is code and description joined by a semicolon.
  TvqField* object = groups.vqFieldByName(groupType == kGroupTypeSizes ? u"SO_Size" : u"Color");
  WalkGroupsOfType(db, groupType, [&] {
    list.AddObject(code->GetAsString() + u";" + description->GetAsString(), object->GetAsInteger());
  });
}

// --- the rule table ---

enum class FieldTest {
  kName,       // the field's name, Icelandic comparison with case ignored
  kExactName,  // the field's name exactly
  kOwnField,   // the table's own field of that name, by identity or field number
  kAny,
};

// One field of a rule and how to fill its list. The name may be null with kAny only, since the
// other tests read it.
struct FieldBranch {
  FieldTest test;
  const char16_t* name;
  Filler fill;  // null: the group rule
};

// The branches are tried in order and the first that holds is used, so a kAny branch has to come
// last.
struct TableRule {
  bool (*holds)(TvqTable&);
  std::vector<FieldBranch> branches;
};

template <class T>
bool IsA(TvqTable& table) {
  return dynamic_cast<T*>(&table) != nullptr;
}

// A groups table of another type does not hold here and goes on to the group rule at the end of
// GetLookupList.
bool IsSizeGroups(TvqTable& table) {
  auto* groups = dynamic_cast<TTableGeGroups*>(&table);
  return groups && groups->GroupType() == kGroupTypeSizes;
}

bool BranchHolds(const FieldBranch& branch, TvqTable& table, TvqField& field) {
  switch (branch.test) {
    case FieldTest::kAny:
      return true;
    case FieldTest::kExactName:
      return field.FieldName() == branch.name;
    case FieldTest::kName:
      return CompareTextIcelandic(field.FieldName(), branch.name) == 0;
    case FieldTest::kOwnField: {
      // The field is looked up in the table at hand and may be missing, which counts as no match.
      // Comparing field numbers as well lets a field object from another instance of the table be
      // recognised.
      TvqField* own = table.vqFindField(branch.name);
      return own && (own == &field || own->FieldNo() == field.FieldNo());
    }
  }
  return false;
}

constexpr char16_t kStatusId[] = u"StatusID";

const std::vector<TableRule>& Rules() {
  using tables::GeActivityStatusTable;
  using tables::GeActivityTypeTable;
  // Built once, on the first call. The first rule that holds decides, and IsA also accepts derived
  // classes, so a rule for a derived class must stand before the one for its base or it would
  // never be reached.
  static const std::vector<TableRule> rules = {
      {IsA<TTableGECommunication>,
       {{FieldTest::kName, u"TYPEID", ListOf<tables::GeCommunicationTypeTable, 1, kName>},
        {FieldTest::kName, u"STATUSID", ListOf<tables::GeCommunicationStatusTable, 1, kName>},
        {FieldTest::kName, u"EVENTTYPE", ListOf<tables::GeCommunicationResultTable, 1, kName>},
        {FieldTest::kName, u"LABELCOLOR", ListOf<tables::GeCommunicationPropTable, 1, kName>},
        {FieldTest::kName, u"REASONID", ListOf<tables::GeCommunicationReasonTable, 1, kName>}}},
      {IsA<TTableGeActivity>,
       {{FieldTest::kOwnField, u"TypeID", ListOf<GeActivityTypeTable, 2, kName>},
        {FieldTest::kOwnField, kStatusId, ListOf<GeActivityStatusTable, 2, kName>}}},
      {IsA<TTableCRCampaign>,
       {{FieldTest::kOwnField, u"TypeID", EmptyThen<ListOf<GeActivityTypeTable, 2, kName>>},
        {FieldTest::kOwnField, kStatusId, EmptyThen<ListOf<GeActivityStatusTable, 2, kName>>}}},
      {IsA<TTableGeActivityLink>, {{FieldTest::kOwnField, u"ActivityLinkType", ActivityLinkTypes}}},
      {IsA<TTableCRAttributeLine>, {{FieldTest::kAny, nullptr, AccountOwnerGroups}}},
      {IsA<TTableORMemberApplicationGroup>, {{FieldTest::kOwnField, u"JobTitle", JobTitles}}},
      {IsA<TTableGeDateTexts>, {{FieldTest::kOwnField, u"Description", DateTextChoices}}},
      {IsA<TTableEMCourseStudents>,
       {{FieldTest::kName, u"COURSE", ListOf<tables::EMCoursesTable, 1, kCourses>}}},
      {IsA<TTableSoLine>,
       {{FieldTest::kExactName, u"ORFEEISSUE", InspectionTypes}, {FieldTest::kAny, nullptr, nullptr}}},
      {IsSizeGroups, {{FieldTest::kAny, nullptr, GroupSizes}}},
      {IsA<TTableINItems>, {{FieldTest::kOwnField, u"String1Field", YesNo}}},
  };
  return rules;
}

}  // namespace

void TvqDefaultDatabase::GetLookupList(TvqTable* table, TvqField* field, StringList& list) {
  // Cleared before any test, so each early return hands back an empty list and not the choices of
  // the field asked about before.
  list.Clear();
  if (!table || !field) return;
  for (const TableRule& rule : Rules()) {
    if (!rule.holds(*table)) continue;
    for (const FieldBranch& branch : rule.branches) {
      if (!BranchHolds(branch, *table, *field)) continue;
      if (branch.fill) {
        branch.fill(*this, *table, list);
      } else {
        // Lets a rule name its own choices for one field and still give the rest the usual groups,
        // as the sales-line rule does: ORFEEISSUE gets the inspection types and every other field
        // comes here.
        GroupRule(*this, *field, list);
      }
      return;
    }
    // A table that has a rule never falls back to the group rule by itself: a field that none of
    // the branches knows gets an empty list, even if it looks up the groups table.
    return;
  }
  // Only tables for which no rule holds come this far.
  GroupRule(*this, *field, list);
}

}  // namespace brennic
