// Binding record-definition objects to a table's fields, over small hand-written classes and a
// stand-in table: the order checks, the end marker, the record's contiguity and the size check.
#include <gtest/gtest.h>

#include <vector>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_field_manager.h"
#include "platform/exception.h"
#include "records/definitions/fields_base_object.h"
#include "records/definitions/record_definition.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// Binds small record classes to table layouts built in memory and compares the bound members, the
// reported sizes or the refusal's text with the expected ones. HandClass supplies the definition,
// and StandInTable gives LinkObjToFields the fields and records what the binding hands back. Bind
// runs the two together and turns a thrown Exception into text, so that one loop can check
// successes and refusals alike. Tests that look at the table after the binding build it
// themselves, because the one in Bind is gone when Bind returns.
struct TableField {
  String name;
  int32_t size = 10;
  int32_t offset = -1;  // -1: right after the field before
};

class StandInTable : public ObjLinkTable {
 public:
  explicit StandInTable(const std::vector<TableField>& layout, bool skip = false)
      : skipCheck(skip) {
    int32_t offset = 0;
    for (const TableField& f : layout) {
      auto* field = new TvqField();
      field->SetFieldName(f.name);
      field->MakeHolder(ifkBuffer, f.size);
      // An offset of 0 or more is taken as it stands, which lets a case leave a gap or an overlap.
      field->SetRecOffset(static_cast<uint16_t>(f.offset < 0 ? offset : f.offset));
      fields.Add(field);
      // Counted from the offset really set, so a field placed by hand moves those after it: 10
      // bytes at offset 11 put the next field at 21.
      offset = field->RecOffset() + f.size;
    }
  }
  String ObjLinkTableName() const override { return u"TESTTAB"; }
  const TvqFieldList& ObjLinkFields() const override { return fields; }
  bool SkipObjCheck() const override { return skipCheck; }
  DataSetCore* ObjLinkDataset() override { return nullptr; }
  // Ownership passes to the table here; a caller keeps only the reference that LinkObjToFields
  // returns.
  void AdoptLinkedObject(std::unique_ptr<PublishedFieldList> object) override {
    linked.push_back(std::move(object));
  }
  void SetObjRecSize(int32_t size) override { objRecSize = size; }
  void SetInternalFillerSize(int32_t size) override { internalFillerSize = size; }

  // Declared before linked and so destroyed after it: the bound objects go while the fields their
  // slots point at still exist.
  TvqFieldList fields;
  std::vector<std::unique_ptr<PublishedFieldList>> linked;
  bool skipCheck;
  // No expected size is -1, so a match, even with 0, shows that the binding did call the setter.
  int32_t objRecSize = -1;
  int32_t internalFillerSize = -1;
};

// A class of its own: the descriptor lives as long as the test program.
struct HandClass {
  HandClass(std::vector<std::u16string_view> fields, bool endMarker = false,
            std::u16string_view filler = {})
      : fields(std::move(fields)), endMarker(endMarker), filler(filler) {}
  std::vector<std::u16string_view> fields;
  bool endMarker;
  std::u16string_view filler;
  RecordDefinition Definition() const {
    // The filler is given as a property name such as FILLER_SIZE_262, not as a number. With no
    // leading group, slot 0 is the first name in fields.
    return {u"HandObject", u"TESTTAB", filler, LeadingGroup::kNone, fields, endMarker, {}};
  }
};

// The bound member names, or the refusal's text.
std::vector<String> Bind(const HandClass& cls, const std::vector<TableField>& layout, bool skip,
                         String& error) {
  const RecordDefinition definition = cls.Definition();
  StandInTable table(layout, skip);
  std::vector<String> bound;
  try {
    // The cast holds because the object handed in is a TFieldsBaseObject and the same object comes
    // back.
    TFieldsBaseObject& obj = static_cast<TFieldsBaseObject&>(
        LinkObjToFields(table, std::make_unique<TFieldsBaseObject>(definition)));
    // Slot i belongs to the i-th name of the definition, and a null slot is a member the table did
    // not supply. The names are copied into Strings, since the table and its objects end with this
    // function.
    for (size_t i = 0; i < obj.SlotCount(); ++i) {
      if (obj.Slot(i) != nullptr) bound.push_back(String(definition.fields[i]));
    }
  } catch (const Exception& e) {
    // A refusal leaves the list empty, as names are gathered only after the binding has returned.
    error = e.Message();
  }
  return bound;
}

// One binding and its outcome. An empty error means that the binding must succeed, and only then
// is bound compared.
struct BindCase {
  const char* label;
  HandClass cls;
  std::vector<TableField> table;
  bool skip;
  std::vector<String> bound;
  String error;
};

// The first bound member may stand anywhere in the class, but each later one must take the slot
// right after the one before. With members Number, Extra, Name and table fields Number, Name, slot
// 0 is followed by slot 2, so the refusal names Name. With the table order Name, Number, slot 1 is
// followed by slot 0, and it names Number.
TEST(RecordBinding, MembersBindInRecordOrderOrAreRefused) {
  using V = std::vector<String>;
  // Ends just before the field name; a case appends the table field at which the order broke. The
  // other refusal names the table alone.
  const String newerTab =
      u"Misræmi á tab-file og obj-class. Tab-file nýrri en obj. Tafla: TESTTAB, "
      u"field: ";
  const String newerObj = u"obj-class er nýrri en tab-file. Tafla: TESTTAB";
  const BindCase cases[] = {
      {"a table field the class lacks is passed over",
       {{u"Number", u"Name"}},
       {{u"Number"}, {u"Extra"}, {u"Name"}},
       false,
       V{u"Number", u"Name"},
       u""},
      {"a member the table lacks between two bound ones",
       {{u"Number", u"Extra", u"Name"}},
       {{u"Number"}, {u"Name"}},
       false,
       V{},
       newerTab + u"Name"},
      {"members out of record order",
       {{u"Number", u"Name"}},
       {{u"Name"}, {u"Number"}},
       false,
       V{},
       newerTab + u"Number"},
      {"members after the last bound one, then the end marker",
       {{u"Number", u"Name", u"Extra"}, true},
       {{u"Number"}, {u"Name"}},
       false,
       V{},
       newerObj},
      {"the end marker right after the last bound member",
       {{u"Number", u"Name"}, true},
       {{u"Number"}, {u"Name"}},
       false,
       V{u"Number", u"Name"},
       u""},
      {"without an end marker trailing members go unchecked",
       {{u"Number", u"Name", u"Extra"}},
       {{u"Number"}, {u"Name"}},
       false,
       V{u"Number", u"Name"},
       u""},
      {"a class whose first members the table lacks",
       {{u"Old", u"Number", u"Name"}, true},
       {{u"Number"}, {u"Name"}},
       false,
       V{u"Number", u"Name"},
       u""},
      {"the order check skipped",
       {{u"Number", u"Extra", u"Name"}},
       {{u"Number"}, {u"Name"}},
       true,
       V{u"Number", u"Name"},
       u""},
      {"the end marker check skipped",
       {{u"Number", u"Name", u"Extra"}, true},
       {{u"Number"}, {u"Name"}},
       true,
       V{u"Number", u"Name"},
       u""},
      {"RecordID binds RecordId",
       {{u"RecordID", u"Name"}, true},
       {{u"RecordId"}, {u"Name"}},
       false,
       V{u"RecordID", u"Name"},
       u""},
      {"RecordID binds Recordid",
       {{u"RecordID", u"Name"}, true},
       {{u"Recordid"}, {u"Name"}},
       false,
       V{u"RecordID", u"Name"},
       u""},
  };
  for (const BindCase& c : cases) {
    SCOPED_TRACE(c.label);
    String error;
    const std::vector<String> bound = Bind(c.cls, c.table, c.skip, error);
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
      EXPECT_EQ(bound, c.bound);
    }
  }
}

// Extra is no member of the class, yet its place is checked: contiguity concerns the table's whole
// record, not just the bound fields.
TEST(RecordBinding, ARecordWithAGapOrAnOverlapIsRefusedEvenWhenChecksAreSkipped) {
  const HandClass cls{{u"Number", u"Name"}};
  for (bool skip : {false, true}) {
    // Number fills bytes 0 to 9, so Extra belongs at 10. Offset 11 leaves byte 10 uncovered and
    // offset 9 shares byte 9. Name follows Extra directly, which leaves Extra as the one misplaced
    // field.
    for (int32_t nameOffset : {11, 9}) {
      String error;
      Bind(cls, {{u"Number", 10}, {u"Extra", 10, nameOffset}, {u"Name"}}, skip, error);
      EXPECT_EQ(error, u"TESTTAB - Misræmi í skilgreiningu á svæði Extra. Færsla ekki samfelld.");
    }
  }
}

TEST(RecordBinding, TheBoundObjectHoldsTheTablesOwnFieldsAndBelongsToTheTable) {
  const HandClass cls{{u"Number", u"Name"}, true, u"FILLER_SIZE_262"};
  const RecordDefinition definition = cls.Definition();
  StandInTable table({{u"Number", 100}, {u"Extra", 50}, {u"Name", 200}});
  auto& obj = static_cast<TFieldsBaseObject&>(
      LinkObjToFields(table, std::make_unique<TFieldsBaseObject>(definition)));
  ASSERT_EQ(table.linked.size(), 1u);
  EXPECT_EQ(table.linked[0].get(), &obj);
  EXPECT_TRUE(obj.IsObjLink());
  ASSERT_EQ(obj.Count(), 2);
  // Slots count the class's members and Fields counts the table's fields, so the unbound Extra
  // makes slot 1 meet field 2.
  EXPECT_EQ(obj.Slot(0), table.fields.Fields(0));
  EXPECT_EQ(obj.Slot(1), table.fields.Fields(2));
  EXPECT_EQ(obj.FindField(u"NAME"), table.fields.Fields(2));
  // Only the bound fields count, and the class's filler on top.
  EXPECT_EQ(table.objRecSize, 300 + 262);
  EXPECT_EQ(table.internalFillerSize, 262);
  // Freeing the object leaves the table's fields alone (the sanitizer watches).
  table.linked.clear();
  // The reference obj is dead from here on, so the name is read through the table's own list.
  EXPECT_EQ(table.fields.Fields(2)->FieldName(), u"Name");
}

// A missing, zero or unreadable filler size gives an object size of 0, although the bound field is
// 300 long. The size check then passes even a fixed record of 1 byte.
TEST(RecordBinding, WithoutAFillerNoRecordSizeIsImplied) {
  for (std::u16string_view filler : {u"", u"FILLER_SIZE_0", u"FILLER_SIZE_x"}) {
    const HandClass cls{{u"Number"}, false, filler};
    const RecordDefinition definition = cls.Definition();
    StandInTable table({{u"Number", 300}});
    LinkObjToFields(table, std::make_unique<TFieldsBaseObject>(definition));
    EXPECT_EQ(table.objRecSize, 0);
    EXPECT_EQ(table.internalFillerSize, 0);
    EXPECT_NO_THROW(CheckObjRecSize(table.objRecSize, 1, false, u"/data/TESTTAB.DAT"));
  }
}

// The object is 562 long, 300 of fields and 262 of filler. Fixed records of 562 and 600 hold it,
// 561 is one too short, and skipping the check lets even that pass.
TEST(RecordBinding, TheRecordSizeCheckRefusesOnlyAnObjectLongerThanTheFixedRecord) {
  struct SizeCase {
    int32_t fixedSize;
    bool skip;
    bool refused;
  };
  for (const SizeCase& c : {SizeCase{562, false, false}, SizeCase{600, false, false},
                            SizeCase{561, false, true}, SizeCase{561, true, false}}) {
    SCOPED_TRACE(c.fixedSize);
    try {
      CheckObjRecSize(300 + 262, c.fixedSize, c.skip, u"/data/TESTTAB.DAT");
      // Reached only when nothing was thrown, so a refusal that fails to come is caught here.
      EXPECT_FALSE(c.refused);
    } catch (const EvqDatabaseError& e) {
      EXPECT_TRUE(c.refused);
      EXPECT_EQ(e.ErrorNumber(), -103);
      EXPECT_TRUE(e.Message().ends_with(
          u"Size mismatch: Obj-size 562 Table-size 561 in table \"/data/TESTTAB.DAT\""))
          << ToUtf8(e.Message());
    }
  }
}

TEST(RecordBinding, RefusalsPointAtTheDictionaryWhileOneIsInUse) {
  test::TempDir dir;
  test::DictionaryFixture fixture(dir.Path());
  SetGlobalTableFieldManager(std::make_unique<TTableFieldManager>(dir.Path(), String(), String()));
  String error;
  Bind({{u"Number", u"Extra", u"Name"}}, {{u"Number"}, {u"Name"}}, false, error);
  // Both globals outlive the test, while the folder and fixture behind them do not, so they are
  // reset before the locals go. Bind has already turned the refusal into text, so it cannot jump
  // over this cleanup.
  SetGlobalTableFieldManager(nullptr);
  FreeSystemDatabase();
  EXPECT_EQ(error,
            u"Misræmi á tab-file og obj-class. Tab-file nýrri en obj. Tafla: TESTTAB, "
            u"field: Name\nCheck TableDef.dat and FieldDef.dat on SYSTEM");
}

}  // namespace
}  // namespace brennic
