// The write side of the member groups: deleting a group, adding numbers to sub-groups (one, from
// an import list or a company's customers), copying and moving links, and deleting the links and
// action-log rows of a number or member that goes away.
#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "companydb/membership/member_group_keys.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "tables/ge/action_logg_table.h"
#include "tables/or/group_head_table.h"
#include "tables/or/group_link_table.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldInteger;
using lookups::FieldText;
using lookups::FindExact;
using membership::kGroupHeadById;
using membership::kGroupHeadByTypeAndCode;
using membership::kGroupLineByHeadAndCode;
using membership::kGroupLinksByLine;
using membership::kGroupLinkById;
using membership::kGroupLinksByHeadLineMember;
using membership::kGroupLinksByHeadMember;
using membership::kGroupLinksByMemberHead;
using membership::kGroupLinksByMemberAndHead;
using membership::kMemberGroupType;

// Index numbers are what SetIndexNumber and FindExact take, so each must match the key order that
// the calls below pass. kCustomerById is searched with a record id, kCustomersByNumber gives the
// customer walk its order.
constexpr int32_t kCustomerById = 0;
constexpr int32_t kCustomersByNumber = 1;
// ORDeleteGeActionLoggs fills all three key parts, with 0 as the line id.
constexpr int32_t kActionsByLink = 1;  // LinkType, LinkId, LinkLineId

// Value list that turns a group type into its display text for the error in OrAddNumberToGroup.
constexpr int32_t kGroupTypeList = 401;
constexpr int32_t kMemberLinkType = 4;   // PERSISTENT: action-log link type of a member
constexpr int32_t kGroupActionType = 4;  // PERSISTENT: a change of the member's groups
// Sub types that tell a copied link from a moved one in the action log;
// OrGroupLinkMoveFromOneToAnother picks one by its move argument.
constexpr int32_t kCopiedSubType = 4, kMovedSubType = 5;
// Sub-group for list lines that bring no code of their own when the caller names no sub-group
// either.
constexpr char16_t kImportSubGroup[] = u"IMPORT";

using membership::I;
using membership::S;
using membership::Set;

// Whether the number exists in the table its group type names, without raising.
bool NumberExists(TvqDefaultDatabase& db, int32_t groupType, const String& number) {
  using Exists = bool (*)(TvqDefaultDatabase&, const String&);
  // Captureless lambdas turn into plain function pointers, so the table is built once and shared
  // between calls. A group type without a row here ends in the exception below, so a new type
  // needs its row before numbers can be checked for it.
  static const std::pair<int32_t, Exists> kChecks[] = {
      {0, [](TvqDefaultDatabase& d, const String& n) { return d.CRProspectExists(n, false); }},
      {1, [](TvqDefaultDatabase& d, const String& n) { return d.CustomerExists(n, false); }},
      {2, [](TvqDefaultDatabase& d, const String& n) { return d.DoSupporterExists(n, false); }},
      {3, [](TvqDefaultDatabase& d, const String& n) { return d.GeEmployeeExists(n, false); }},
      {4, [](TvqDefaultDatabase& d, const String& n) { return d.VendorExists(n, false); }},
      {7, [](TvqDefaultDatabase& d, const String& n) { return d.GRBeneficiaryExists(n, false); }},
      {11, [](TvqDefaultDatabase& d, const String& n) { return d.ORMemberExists(n, false); }},
      {12, [](TvqDefaultDatabase& d, const String& n) { return d.ItemCodeExists(n, false); }},
  };
  for (const auto& [type, exists] : kChecks) {
    // A missing number gives false, an unknown group type raises. Type 11 with number 1234 asks
    // ORMemberExists, while type 5 matches no row and throws.
    if (type == groupType) return exists(db, number);
  }
  throw Exception(u"Þekki ekki grouptegund " + IntToStr(groupType) +
                  u". Sjá OrAddMembersToGroup");
}

// This object's table when the call's database is this object, else a table object of the
// same class made on that database for the call.
template <class Table>
class CallTable {
 public:
  // Lets the delete methods work on either database through one pointer. With this object's own
  // table, its cursor, index and flags are shared with other code, so callers must put back what
  // they change.
  CallTable(TvqDefaultDatabase& self, TvqDatabase& database,
            TvqTable& (*own)(TvqDefaultDatabase&)) {
    // The cast compares both as the same base class, so the addresses can only be equal when the
    // call is about this very object.
    if (&database == static_cast<TvqDatabase*>(&self)) {
      fTable = &dynamic_cast<Table&>(own(self));
    } else {
      // The made table is opened on the other database and closed over by fMade, so it lives just
      // as long as this object. fTable must not be kept beyond it.
      fMade = std::make_unique<Table>();
      fMade->SetDatabase(&database);
      fMade->Open();
      fTable = fMade.get();
    }
  }
  Table& operator*() const { return *fTable; }
  Table* operator->() const { return fTable; }

 private:
  // Empty when fTable points to the database's own table, which is then not owned here.
  std::unique_ptr<Table> fMade;
  Table* fTable = nullptr;
};

// The record ids of the links that hold the number right-justified, as links stored before the
// links were written left-justified did: a range through the link class would strip the blanks,
// so a plain table of the file is ranged on the padded number.
std::vector<int32_t> RightJustifiedLinks(TvqDatabase& database, const TvqField& member,
                                         const String& number) {
  // OpenTableById fills this variable by reference. It starts as null so that the handler can
  // delete it whether or not a table was made before the failure.
  TvqTable* plain = nullptr;
  try {
    OpenTableById(&database, plain, IDTABLEORGROUPLINK, u"COMPANY", true);
  } catch (...) {
    delete plain;
    throw;
  }
  ForgetTableVariable(plain);  // owned here, not by the local variable
  const std::unique_ptr<TvqTable> owned(plain);
  // Padding goes to the width of the Member field. With a width of 10, number 1234 is looked up as
  // six blanks followed by 1234.
  const String padded = RightJustified(number, RightJustWidth(member));
  plain->SetIndexNumber(kGroupLinksByMemberHead);
  // Only the first key part, the member, is bounded, so links in every head are covered.
  plain->SetRange({S(padded)}, {S(padded)});
  // Ids are gathered rather than rows deleted here, because the caller deletes through the link
  // class, which has its own delete rules. The plain table is gone by the time the caller starts.
  std::vector<int32_t> ids;
  for (plain->First(); !plain->Eof(); plain->Next()) ids.push_back(FieldInteger(*plain, u"RecordId"));
  return ids;
}

// Deletes every row of the index range; the range is given back.
void DeleteRange(TvqTable& table, int32_t index, const lookups::Key& key) {
  // Declared before the index and range are set, so that it can restore the table when the
  // function is left, also by an exception.
  const RangeScope range(table);
  table.SetIndexNumber(index);
  // The same key is both ends of the range. A key with fewer parts than the index, such as a line
  // id alone, takes in every row that starts with it.
  table.SetRange(key, key);
  table.First();
  while (!table.Eof()) table.Delete();
}

// Deletes the number's links in the head except the one of keptRecordId (0: none kept).
void DeleteOtherLinksInHead(TvqTable& links, int32_t headId, const String& number,
                            int32_t keptRecordId) {
  const RangeScope range(links);
  links.SetIndexNumber(kGroupLinksByHeadMember);
  links.SetRange({I(headId), S(number)}, {I(headId), S(number)});
  links.First();
  // Delete leaves the cursor on the following row, so Next is called only for the row that is
  // kept. Calling it after a delete as well would skip a link. With links 7, 8 and 9 and 8 kept,
  // the loop deletes 7, steps over 8 and deletes 9.
  while (!links.Eof()) {
    if (FieldInteger(links, u"RecordId") == keptRecordId) {
      links.Next();
    } else {
      links.Delete();
    }
  }
}

// Writes the ids as given and looks nothing up. Callers find the head and the line first and pass
// their ids.
void InsertLink(TvqTable& links, int32_t headId, int32_t lineId, const String& number,
                const String& description) {
  links.Insert();
  Set(links, u"HeadId", headId);
  Set(links, u"LineId", lineId);
  Set(links, u"Member", number);
  Set(links, u"Description", description);
  links.Post();
}

// The import run's head, its sub-groups and the number's link, each found or inserted.
class ImportTarget {
 public:
  // Holds references to the database's shared tables, not copies, and keeps a reference to the
  // sub-group description. That string must outlive this object, as the parameter of
  // OrAddMembersToGroup does. EnsureHead has to run before EnsureLine and Link, since both use the
  // head id it stores.
  ImportTarget(TvqDefaultDatabase& db, int32_t groupType, const String& subGroupDesc)
      : fDb(db),
        fType(groupType),
        fSubGroupDesc(subGroupDesc),
        fHeads(tables::ORGroupheadTable(db)),
        fLines(tables::ORGrouplineTable(db)),
        fLinks(tables::ORGrouplinkTable(db)) {}

  void EnsureHead(const String& group, const String& description) {
    // An existing head is taken as it stands: its description and active mark are not changed by
    // an import.
    if (!fDb.ORGroupExists(fType, group, false)) {
      fHeads.Insert();
      Set(fHeads, u"GroupType", fType);
      Set(fHeads, u"Group", group);
      Set(fHeads, u"Description", description);
      fHeads.vqFieldByName(u"IsActive")->SetAsBoolean(true);
      fHeads.Post();
    }
    // Both paths leave the head table on the wanted row, either the one ORGroupExists found or the
    // one just posted. Id and selection rule are copied now, so later moves of that shared table
    // do no harm.
    fHeadId = FieldInteger(fHeads, u"RecordId");
    fMultiSelection = FieldBoolean(fHeads, u"AllowMultiSelection");
  }
  // The line found by the head's key, so that an old line stored without a sequence number is
  // found rather than added a second time.
  int32_t EnsureLine(const String& subGroup) {
    if (!FindExact(fLines, kGroupLineByHeadAndCode, {I(fHeadId), S(subGroup)})) {
      fLines.Insert();
      Set(fLines, u"HeadId", fHeadId);
      Set(fLines, u"SubGroup", subGroup);
      Set(fLines, u"Description", fSubGroupDesc);
      fLines.Post();
    }
    // Works for a found and for a newly posted line, as the table stands on that row in both
    // cases.
    return FieldInteger(fLines, u"LineId");
  }
  // False when the number was already in the sub-group; its other sub-groups of a head without
  // multiple selection are emptied either way.
  bool Link(int32_t lineId, const String& number, const String& description) {
    const bool found = FindExact(fLinks, kGroupLinksByHeadLineMember, {I(fHeadId), I(lineId), S(number)});
    if (!fMultiSelection) {
      // The record id is read while the table still stands on the found link; the deletes then
      // move the cursor.
      DeleteOtherLinksInHead(fLinks, fHeadId, number, found ? FieldInteger(fLinks, u"RecordId") : 0);
    }
    if (found) return false;
    InsertLink(fLinks, fHeadId, lineId, number, description);
    return true;
  }
  TvqTable& Links() { return fLinks; }

 private:
  TvqDefaultDatabase& fDb;
  int32_t fType;
  const String& fSubGroupDesc;
  TvqTable& fHeads;
  TvqTable& fLines;
  TvqTable& fLinks;
  // 0 until EnsureHead has run.
  int32_t fHeadId = 0;
  bool fMultiSelection = false;
};

// Cuts the next field off the front of the line, so repeated calls walk through it. From "1001; A
// ;Note" three calls give 1001, A and Note, with the blanks around A trimmed.
String NextField(String& line) {
  String token;
  ExtractToken(line, ';', token);
  return TrimChar(token, u' ');
}

}  // namespace

// An id without a head is no error: the transaction then changes nothing.
void TvqDefaultDatabase::OrGroupDelete(int32_t recordId) {
  RunInTransaction(*this, [&] {
    TvqTable& heads = tables::ORGroupheadTable(*this);
    if (FindExact(heads, kGroupHeadById, {I(recordId)})) heads.Delete();
  });
}

// Returns how many links were inserted; numbers already linked, empty or rejected by the check do
// not count. A null list gives 0 and creates no group. List lines read "number;code;description"
// when subGroup is empty, and "number;description" when it is given.
int32_t TvqDefaultDatabase::OrAddMembersToGroup(const StringList* list, int32_t groupType,
                                                bool checkExists,
                                                const TOnRecordRead& onRecordRead,
                                                const String& subGroupDesc,
                                                const String& groupDesc, const String& subGroup,
                                                const String& group) {
  if (!list) return 0;
  return RunInTransaction(*this, [&] {
    ImportTarget target(*this, groupType, subGroupDesc);
    target.EnsureHead(group, groupDesc);
    // A given sub-group is found or inserted once for the whole list. 0 here means that each line
    // chooses its own.
    const int32_t givenLineId = subGroup.empty() ? 0 : target.EnsureLine(subGroup);
    int32_t inserted = 0;
    for (int32_t i = 0; i < list->Count(); ++i) {
      String rest = (*list)[i];
      const String number = NextField(rest);
      if (number.empty()) continue;
      int32_t lineId = givenLineId;
      // The code field is taken off only in this case. With a given sub-group the second field is
      // already the description, so "1001;Virkur" stores Virkur as description there, but names
      // the sub-group here.
      if (subGroup.empty()) {
        const String code = NextField(rest);
        lineId = target.EnsureLine(code.empty() ? String(kImportSubGroup) : code);
      }
      const String description = NextField(rest);
      if (checkExists && !NumberExists(*this, groupType, number)) continue;
      if (onRecordRead) onRecordRead(target.Links(), 1);
      // Also in a group this call made: a number named twice in the list is linked once.
      if (target.Link(lineId, number, description)) ++inserted;
    }
    return inserted;
  });
}

// One line in the same layout as a list line, with the existence check on. The result is therefore
// 1 when a link was inserted, and 0 when the number does not exist or already had the link.
int32_t TvqDefaultDatabase::OrAddMemberToGroup(int32_t groupType, const String& line,
                                               const String& subGroupDesc,
                                               const String& groupDesc, const String& subGroup,
                                               const String& group) {
  StringList list;
  list.Add(line);
  return OrAddMembersToGroup(&list, groupType, true, TOnRecordRead(), subGroupDesc, groupDesc,
                             subGroup, group);
}

// Collects the customers as text lines first and links them afterwards, so the other company's
// database is closed before this one is written to. An unknown company returns silently, a company
// the user may not use raises, and an empty company means this database.
void TvqDefaultDatabase::ORAddMembersToGroupFromCompany(
    const String& company, const String& group, const String& subGroup, const String& groupDesc,
    const String& subGroupDesc, int32_t state, bool deleteAllInGroupFirst,
    const TOnRecordRead& sender) {
  if (!company.empty() && !CompanyExists(company, false)) return;
  if (!company.empty() && !UserCanUseCompany(company, String())) {
    throw Exception(u"Notandinn " + UserId + u" hefur ekki aðgang að fyrirtækinu " + company);
  }
  const String active = FormatCatalogMessage(u"Virkur", {}, 3025300);
  const String inactive = FormatCatalogMessage(u"Óvirkur", {}, 3025299);
  StringList list;
  {
    // The company id comes from the caller: the company path refuses one that would leave the
    // company folder before anything opens.
    const std::unique_ptr<TvqDefaultDatabase> other =
        company.empty() ? nullptr : OtherCompanyDatabase(company);
    TvqTable& customers = tables::ARCustomerTable(other ? *other : *this);
    // Only these three fields are read in the loop; a further field used there has to be named
    // here too.
    const OnlyFieldsScope fields(customers, {u"Number", u"RecType", u"Blocked"});
    const RangeScope range(customers);
    customers.SetIndexNumber(kCustomersByNumber);
    for (customers.First(); !customers.Eof(); customers.Next()) {
      // The callback runs before the filters, so it also hears of customers that are then left
      // out.
      if (sender) sender(customers, 1);
      const int32_t recType = FieldInteger(customers, u"RecType");
      const bool blocked = FieldBoolean(customers, u"Blocked");
      if (recType != 1 && recType != 2) continue;
      // State 0 takes customers that are not blocked, 1 takes the blocked ones, and any other
      // value takes both.
      if ((state == 0 && blocked) || (state == 1 && !blocked)) continue;
      // The status is the second field of the line. Without a given sub-group it splits the
      // customers into sub-groups named by status; with one it becomes the link's description.
      list.Add(FieldText(customers, u"Number") + u";" + (blocked ? inactive : active));
    }
  }
  RunInTransaction(*this, [&] {
    // ORGrouplineExists also leaves the line table on the row it found, and the LineId below is
    // read from there. Keep the two together, with no other search of that table in between.
    if (deleteAllInGroupFirst && ORGrouplineExists(kMemberGroupType, group, subGroup, false) != 0) {
      DeleteRange(tables::ORGrouplinkTable(*this), kGroupLinksByLine,
                  {I(FieldInteger(tables::ORGrouplineTable(*this), u"LineId"))});
    }
    // The check is on, so numbers from another company are linked only when they also exist as
    // members in this one.
    OrAddMembersToGroup(&list, kMemberGroupType, true, sender, subGroupDesc, groupDesc, subGroup,
                        group);
  });
}

void TvqDefaultDatabase::OrAddNumberToGroup(const String& number, int32_t groupType,
                                            const String& description, const String& subGroup,
                                            const String& group) {
  // The checks run from group to sub-group to number, so the first missing part decides the
  // message. The first two also place the head and line tables on the rows whose ids are read at
  // the end.
  if (!ORGroupExists(groupType, group, false)) {
    throw Exception(FormatCatalogMessage(u"Hópur %s er ekki til", {group}, 3054689));
  }
  if (ORGrouplineExists(groupType, group, subGroup, false) == 0) {
    throw Exception(FormatCatalogMessage(u"Undir hópur %s er ekki til", {subGroup}, 3054690));
  }
  if (!NumberExists(*this, groupType, number)) {
    throw Exception(FormatCatalogMessage(u"Númerið %s er ekki til í hópnum %s",
                                         {number, ValueListText(kGroupTypeList, groupType, false)},
                                         3054691));
  }
  InsertLink(tables::ORGrouplinkTable(*this),
             FieldInteger(tables::ORGroupheadTable(*this), u"RecordId"),
             FieldInteger(tables::ORGrouplineTable(*this), u"LineId"), number, description);
}

// Gives toNumber a link in the same heads and sub-groups that fromNumber has, with the
// descriptions. The source links stay. The writer is a table of its own, so the shared link table
// is used for reading alone.
void TvqDefaultDatabase::ORGroupLinkCopy(int32_t groupType, const String& fromNumber,
                                         const String& toNumber) {
  const std::unique_ptr<TTableORGrouplink> writer = Factory<TTableORGrouplink>();
  writer->SetGroupType(static_cast<uint8_t>(groupType));
  struct Copied {
    int32_t headId, lineId;
    String description;
  };
  // Read before writing: copying a number to itself must not walk into its own new links.
  std::vector<Copied> copies;
  {
    TvqTable& links = tables::ORGrouplinkTable(*this);
    const RangeScope range(links);
    links.SetIndexNumber(kGroupLinksByMemberHead);
    // Bounded on the member part alone, which brings its links in every head, whatever their group
    // type.
    links.SetRange({S(fromNumber)}, {S(fromNumber)});
    for (links.First(); !links.Eof(); links.Next()) {
      copies.push_back({FieldInteger(links, u"HeadId"), FieldInteger(links, u"LineId"),
                        FieldText(links, u"Description")});
    }
  }
  RunInTransaction(*this, [&] {
    for (const Copied& copy : copies) {
      writer->Insert();
      Set(*writer, u"HeadId", copy.headId);
      Set(*writer, u"LineId", copy.lineId);
      Set(*writer, u"SequenceNumber", 0);
      Set(*writer, u"Member", toNumber);
      Set(*writer, u"Description", copy.description);
      writer->Post();
    }
  });
}

// Copies the chosen links to one target sub-group and, with move, deletes the originals. Three
// table objects are used because the search for an existing link and the insert must not take the
// source cursor off the row being copied.
void TvqDefaultDatabase::OrGroupLinkMoveFromOneToAnother(int32_t groupType, int32_t toHeadId,
                                                         bool move,
                                                         const std::vector<int32_t>& linkIds,
                                                         int32_t toLineId) {
  const std::unique_ptr<TTableORGrouplink> source = Factory<TTableORGrouplink>();
  const std::unique_ptr<TTableORGrouplink> writer = Factory<TTableORGrouplink>();
  const std::unique_ptr<TTableORGrouplink> checker = Factory<TTableORGrouplink>();
  writer->SetGroupType(static_cast<uint8_t>(groupType));
  RunInTransaction(*this, [&] {
    for (const int32_t id : linkIds) {
      // Ids that no longer exist are passed over. So are members already in the target sub-group;
      // their source link then stays, also with move.
      if (!FindExact(*source, kGroupLinkById, {I(id)})) continue;
      const String member = FieldText(*source, u"Member");
      if (FindExact(*checker, kGroupLinksByHeadLineMember, {I(toHeadId), I(toLineId), S(member)})) {
        continue;
      }
      // Read before the delete, which takes the source cursor off this row. The log text needs
      // both ids later.
      const int32_t fromHeadId = FieldInteger(*source, u"HeadId");
      const int32_t fromLineId = FieldInteger(*source, u"LineId");
      writer->Insert();
      // Copies the source row first; the settings after it replace what belongs to the old place.
      // Turning the order round would bring the old head and line back.
      writer->AssignValues(*source, -1);
      Set(*writer, u"HeadId", toHeadId);
      Set(*writer, u"LineId", toLineId);
      Set(*writer, u"SequenceNumber", 0);
      if (move) {
        source->NOTLoggDelete = false;  // the link table's own delete rules log the removal
        // Follows AssignValues, which needs the row, and precedes the post, so the old link is
        // already gone when the new one is validated.
        source->Delete();
      }
      writer->ValidatePost();
      // ORMemberExists does more than test: the customer table is read for the member's RecordId
      // right after it. The member table must therefore not be searched again before the log call.
      if (writer->GroupType() == kMemberGroupType && ORMemberExists(member, false)) {
        // Reads like "A/X -> B/Y", group and sub-group on each side. An id that is no longer found
        // gives an empty part.
        const String detail = ORGetGroup(fromHeadId) + u"/" + ORGetSubGroup(fromLineId) +
                              u" -> " + ORGetGroup(toHeadId) + u"/" + ORGetSubGroup(toLineId);
        CreateGeActionLogg(kMemberLinkType, FieldInteger(tables::ARCustomerTable(*this), u"RecordId"),
                           FieldInteger(*writer, u"RecordId"), kGroupActionType,
                           move ? kMovedSubType : kCopiedSubType, detail, this, String());
      }
    }
  });
}

// Takes customer record ids and links each customer's number to the sub-group. Unknown ids and
// numbers already linked there are skipped, and no existing link is deleted by this method.
void TvqDefaultDatabase::OrMemberMoveToGroupLink(int32_t groupType, int32_t headId,
                                                 const std::vector<int32_t>& customerIds,
                                                 int32_t lineId) {
  const std::unique_ptr<TTableORGrouplink> writer = Factory<TTableORGrouplink>();
  const std::unique_ptr<TTableORGrouplink> checker = Factory<TTableORGrouplink>();
  writer->SetGroupType(static_cast<uint8_t>(groupType));
  TvqTable& customers = tables::ARCustomerTable(*this);
  for (const int32_t id : customerIds) {
    if (!FindExact(customers, kCustomerById, {I(id)})) continue;
    const String number = FieldText(customers, u"Number");
    if (FindExact(*checker, kGroupLinksByHeadLineMember, {I(headId), I(lineId), S(number)})) continue;
    writer->Insert();
    Set(*writer, u"HeadId", headId);
    Set(*writer, u"LineId", lineId);
    Set(*writer, u"Member", number);
    writer->ValidatePost();
  }
}

// Removes the number's links in groups of one type, in two passes: first those stored
// right-justified, then those found through the link class. The number may also be linked under
// other group types, so the type is checked for each link.
void TvqDefaultDatabase::DeleteORGroupLink(int32_t groupType, const String& number,
                                           TvqDatabase& yourDatabase, bool deletingItem) {
  const CallTable<TTableORGrouplink> links(*this, yourDatabase, &tables::ORGrouplinkTable);
  const CallTable<TTableORGrouphead> heads(*this, yourDatabase, &tables::ORGroupheadTable);
  links->fDeletingItem = deletingItem;
  // The link table may be the database's shared one, so the flag is put back on every way out,
  // exceptions included. Declared after links, it runs before a table made for this call is
  // destroyed.
  struct DeletingItemReset {
    TTableORGrouplink& links;
    ~DeletingItemReset() { links.fDeletingItem = false; }
  } reset{*links};
  const auto deleteIfOfType = [&] {
    const bool headFound = FindExact(*heads, kGroupHeadById, {I(FieldInteger(*links, u"HeadId"))});
    // A link whose head is gone has no type to compare and is deleted as well. The result tells
    // the loop whether the cursor has already moved on.
    if (!headFound || FieldInteger(*heads, u"GroupType") == groupType) {
      links->Delete();
      return true;
    }
    return false;
  };
  RunInTransaction(yourDatabase, [&] {
    // Runs before the range is set, since the search by record id must reach rows outside the
    // number's range.
    for (const int32_t id : RightJustifiedLinks(yourDatabase, *links->Obj()->Member(), number)) {
      if (FindExact(*links, kGroupLinkById, {I(id)})) deleteIfOfType();
    }
    const RangeScope range(*links);
    links->SetIndexNumber(kGroupLinksByMemberHead);
    links->SetRange({S(number)}, {S(number)});
    links->First();
    while (!links->Eof()) {
      // Next is needed only for a link that stays; after a delete the cursor is on the next row
      // already.
      if (!deleteIfOfType()) links->Next();
    }
  });
}

// Takes one member out of one group, in whichever sub-groups it is linked. A null database means
// this object's own, and an unknown group ends the call before a transaction starts.
void TvqDefaultDatabase::DeleteORGroupLink(int32_t groupType, const String& groupId,
                                           const String& memberNumber, TvqDatabase* yourDatabase) {
  TvqDatabase& database = yourDatabase ? *yourDatabase : *this;
  const CallTable<TTableORGrouplink> links(*this, database, &tables::ORGrouplinkTable);
  const CallTable<TTableORGrouphead> heads(*this, database, &tables::ORGroupheadTable);
  if (!FindExact(*heads, kGroupHeadByTypeAndCode, {I(groupType), S(groupId)})) return;
  const int32_t headId = FieldInteger(*heads, u"RecordId");
  RunInTransaction(database, [&] {
    // The member comes first in this index, then the head.
    DeleteRange(*links, kGroupLinksByMemberAndHead, {S(memberNumber), I(headId)});
  });
}

// Empties a sub-group but keeps the sub-group itself. A sub-group that does not exist leaves
// everything as it was.
void TvqDefaultDatabase::DeleteAllORGroupLink(int32_t groupType, const String& group,
                                              const String& subGroup) {
  RunInTransaction(*this, [&] {
    if (ORGrouplineExists(groupType, group, subGroup, false) == 0) return;
    // The line id comes from the row ORGrouplineExists has just found. With the sequence number
    // left open, the range holds every link of that line.
    DeleteRange(tables::ORGrouplinkTable(*this), kGroupLinksByLine,
                {I(FieldInteger(tables::ORGrouplineTable(*this), u"LineId"))});
  });
}

// Deletes the action-log rows filed under the member's record id with line id 0; rows with another
// line id are outside the range.
void TvqDefaultDatabase::ORDeleteGeActionLoggs(int32_t orMemberRecordId,
                                               TvqDatabase& yourDatabase) {
  const CallTable<TTableGeActionLogg> actions(*this, yourDatabase, &tables::GeActionLoggTable);
  RunInTransaction(yourDatabase, [&] {
    try {
      DeleteRange(*actions, kActionsByLink, {I(kMemberLinkType), I(orMemberRecordId), I(0)});
    } catch (...) {
      // The table may be shared, so a pending edit is dropped before the error goes on. The
      // rethrow lets the transaction see the failure.
      actions->Cancel();
      throw;
    }
  });
}

}  // namespace brennic
