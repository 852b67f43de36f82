// A company with the notification, user and user-group tables (and those the e-document ledger
// and the payables invoice heads open), its database entered as the thread's; rows are written
// as they are stored, through the tables' generic form.
#pragma once

#include <memory>
#include <vector>

#include "companydb/generated/system_tables.h"
#include "db/field/text_justify.h"
#include "db/table_ids.h"
#include "documents/notify/notify_interfaces.h"
#include "edoc_data_fixture.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {

using NotifyType = TComboBox_GeUserNotification;
using NotifyLink = TComboBox_GeUserNotificationLinkType;

// PERSISTENT: the subscriptions' kinds of link (value list 1035).
inline constexpr int32_t kLinkGroup = 1;
// Subscribe writes this number into LinkType as it stands, so it has to agree with the stored
// value list.
inline constexpr int32_t kLinkUser = 2;

// Builds on the e-document fixture, so tests here can also store ledger messages. The helpers that
// write rows return record ids, which later calls use as links: Kind's result goes into Subscribe,
// for example.
class NotifyTest : public EDocDataTest {
 protected:
  // The list must name each table that the code under test opens, including those it merely
  // searches. Work on a table that is not open fails, so a new look-up in the notification code
  // may need a new name here.
  NotifyTest()
      : NotifyTest({BRENNIC_EDOC_TABLES, u"GEUSRNOT", u"GEUSRNSU", u"GEUSRSTA", u"USERS",
                      u"USGRHEAD",         u"USGRLINE", u"APVEND",   u"APIHEAD",  u"APILINE",
                      u"APPIHEAD",         u"APPILINE", u"GELINKS",  u"APTRANS",  u"GEDEFREC",
                      u"CURHEADS",         u"SOHMISC",  u"APVBAL",   u"GENUMBER", u"USERCOMP",
                      u"GEPERIOD",         u"GLACCNTS", u"GECURHE",  u"POJHEAD",  u"PPOJHEAD",
                      u"VQMENUS", u"GEPPERSN", u"POJLAPI", u"POPJLAPL", u"POJTYPES", u"INCPWH", u"INGROUPS", u"INWHOUSE"}) {}
  // Lets a derived fixture open its own choice of tables instead of the full list.
  explicit NotifyTest(std::initializer_list<const char16_t*> tables) : EDocDataTest(tables) {}

  using Values = std::initializer_list<std::pair<const char16_t*, Variant>>;
  // Writes one row and returns its record id, or 0 for a table without a RecordId field. The
  // fields are set between Insert and Post, and a field not named in values keeps what Insert gave
  // it.
  int32_t Row(int32_t tableId, const char16_t* area, Values values) {
    auto table = database->Factory(tableId, area);
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
    // The forgiving look-up is used because not every table has this field. The id is read after
    // Post, while the table still stands on the new row.
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  // The employee number right-justified as the users table searches for it.
  int32_t User(const String& id, const String& employee = String()) {
    const TvqField& byClass = *tables::UsersTable(*database).vqFieldByName(u"Employee");
    const String stored =
        byClass.StringRJust ? RightJustified(employee, RightJustWidth(byClass)) : employee;
    // Users and their groups are kept in the SYSTEM area, while the notification tables below
    // belong to the COMPANY area.
    return Row(IDTABLEUSERS, u"SYSTEM",
               {{u"UserId", Variant::Str(id)}, {u"Employee", Variant::Str(stored)}});
  }
  // The head is written first because its record id links the lines to it. Members A and B get
  // sequence numbers 1 and 2; an empty list leaves a group without lines.
  int32_t Group(const String& id, const std::vector<String>& members) {
    const int32_t group =
        Row(IDTABLEUSERGROUPHEADS, u"SYSTEM", {{u"UserGroupId", Variant::Str(id)}});
    int32_t sequence = 0;
    for (const String& member : members) {
      Row(IDTABLEUSERGROUPLINES, u"SYSTEM",
          {{u"HeadId", Variant::Integer(group)},
           {u"SequenceNumber", Variant::Integer(++sequence)},
           {u"UserId", Variant::Str(member)}});
    }
    return group;
  }
  // The enumeration is stored as its number. The result is the record id of the kind, and that id,
  // not the enumeration value, is what Subscribe expects.
  int32_t Kind(NotifyType type) {
    return Row(IDTABLEGEUSERNOTIFCATION, u"COMPANY",
               {{u"NotifyType", Variant::Integer(static_cast<int32_t>(type))},
                {u"ShortDesc", Variant::Str(u"Tegund")}});
  }
  // What linkRecId refers to depends on linkType: a group for 1, a user for 2.
  void Subscribe(int32_t kind, int32_t linkType, int32_t linkRecId) {
    Row(IDTABLEGEUSERNOTIFYSUBSCRIBE, u"COMPANY",
        {{u"NotifyRecId", Variant::Integer(kind)},
         {u"LinkType", Variant::Integer(linkType)},
         {u"LinkRecId", Variant::Integer(linkRecId)}});
  }
  // The status rows in record order: user, kind, read or unread, message and link id.
  std::vector<String> Statuses() {
    auto table = database->Factory(IDTABLEGEUSERNOTIFYSTATUS, u"COMPANY");
    table->SetIndexNumber(0);
    std::vector<String> rows;
    for (table->First(); !table->Eof(); table->Next()) {
      const auto text = [&](const char16_t* name) {
        // Trimmed so that padding in the stored texts does not have to be repeated in the expected
        // ones.
        return Trim(table->vqFieldByName(name)->GetAsString());
      };
      // Gives texts such as A|1|unread|Hello|5. The record id of the kind stands here, not the
      // notify type.
      rows.push_back(text(u"UserId") + u"|" + text(u"NotifyRecId") + u"|" +
                     (table->vqFieldByName(u"UserHasRead")->GetAsBoolean() ? u"read" : u"unread") +
                     u"|" + text(u"Message") + u"|" + text(u"LinkId"));
    }
    return rows;
  }
};

// What a user interface was asked to show, one text per call.
class RecordingDisplay : public IDisplayHelper {
 public:
  // Records the kind and the keys, as in list 1 17. The two other lists have no names and are
  // dropped, so a test cannot see what was passed in them.
  void ShowList(int32_t kind, const std::vector<int32_t>& keys, const std::vector<int32_t>&,
                const std::vector<int32_t>&) override {
    String text = u"list " + IntToStr(kind);
    for (int32_t key : keys) text += u" " + IntToStr(key);
    calls.push_back(text);
  }
  // The third number is recorded as well, so an ordinary call reads like record 1 5 0.
  void ShowRecord(int32_t kind, int32_t recordId, int32_t third) override {
    calls.push_back(u"record " + IntToStr(kind) + u" " + IntToStr(recordId) + u" " +
                    IntToStr(third));
  }
  // Grows with every call until a test clears it.
  std::vector<String> calls;
};

}  // namespace brennic::test
