// The table's side of the record-definition binding (on every field build), the data-change lock
// and the text commands of import code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/published_field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"
#include "support/table_fixture.h"

namespace brennic {
namespace {

using test::ErrorOf;

// The text with each "," as the locale's list separator.
String L(const String& text) {
  String out = text;
  for (char16_t& c : out) {
    if (c == u',') c = TheLocaleManager.vqListSeparator();
  }
  return out;
}

// A record-definition object with named slots, the way the records layer declares them.
class SlotObject : public PublishedFieldList {
 public:
  explicit SlotObject(std::vector<String> names, int32_t filler = 0) : fNames(std::move(names)) {
    fSlots.resize(fNames.size(), nullptr);
    SetFillerSize(filler);
  }
  int PublishedFieldCount() const override { return static_cast<int>(fNames.size()); }
  int PublishedFieldSlot(const String& name) const override {
    for (size_t i = 0; i < fNames.size(); ++i) {
      if (CompareTextIcelandic(fNames[i], name) == 0) return static_cast<int>(i);
    }
    return -1;
  }
  void SetPublishedField(int slot, TvqField* field) override { fSlots.at(slot) = field; }
  TvqField* Slot(int slot) const { return fSlots.at(slot); }

 private:
  std::vector<String> fNames;
  std::vector<TvqField*> fSlots;
};

// A table class that links its object in every field build.
class LinkingTable : public TvqTable {
 public:
  LinkingTable(TvqDatabase* db, std::vector<String> names, int32_t filler = 0)
      : TvqTable(db), fNames(std::move(names)), fFiller(filler) {}
  SlotObject* Obj = nullptr;
  int builds = 0;

 protected:
  void DoCreateFields() override {
    ++builds;
    Obj = static_cast<SlotObject*>(&LinkObjToFields(std::make_unique<SlotObject>(fNames, fFiller)));
  }

 private:
  std::vector<String> fNames;
  int32_t fFiller;
};

class TableBinding : public test::TableTest {
 protected:
  std::unique_ptr<LinkingTable> NewLinking(std::vector<String> names, int32_t filler = 0,
                                           const String& file = u"SAMPLE.DAT") {
    auto table = std::make_unique<LinkingTable>(&db, std::move(names), filler);
    table->SetTableName(file);
    return table;
  }
};

TEST_F(TableBinding, TheObjectBindsTheTablesFieldsOnEveryFieldBuild) {
  CreateSample(3);
  auto table = NewLinking({u"RecordId", u"Code", u"Grp"});
  table->Open();
  ASSERT_NE(table->Obj, nullptr);
  EXPECT_EQ(table->Obj->Slot(0), table->vqFieldByName(u"RecordId"));
  EXPECT_EQ(table->Obj->Slot(2), table->vqFieldByName(u"Grp"));
  table->Last();
  EXPECT_EQ(table->Obj->Slot(0)->GetAsInteger(), 3);
  // Without a filler the object implies no record size.
  EXPECT_EQ(table->ObjRecSize(), 0);
  table->CloseAndFreeFields();
  table->Open();
  EXPECT_EQ(table->builds, 2);
  EXPECT_EQ(table->Obj->Slot(1), table->vqFieldByName(u"Code"));
}

TEST_F(TableBinding, AnObjectLongerThanTheRecordStopsTheOpenUnlessChecksAreSkipped) {
  CreateSample(1);
  // 4 + 11 bytes bound, 30 of filler: 45 > 40.
  auto table = NewLinking({u"RecordId", u"Code"}, 30);
  const auto [number, message] = ErrorOf([&] { table->Open(); });
  EXPECT_EQ(number, -103);
  EXPECT_NE(message.find(u"Size mismatch: Obj-size 45 Table-size 40"), String::npos)
      << ToUtf8(message);
  auto skipped = NewLinking({u"RecordId", u"Code"}, 30);
  skipped->SetBoolProp(tbpSkipObjCheck, true);
  EXPECT_NO_THROW(skipped->Open());
  EXPECT_EQ(skipped->ObjRecSize(), 45);
  EXPECT_EQ(skipped->vqFieldList().FillerSize(), 30);
}

TEST_F(TableBinding, ADefinitionWithAGapAlwaysFailsTheOpen) {
  std::vector<TTableFieldDefRec> fields = {test::TabRecord(u"RecordId", 1004, 0, 4),
                                           test::TabRecord(u"Code", 1018, 5, 11)};
  test::FileSpecBuilder spec;
  spec.recordLength = 16;
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  test::CreateTableFiles(Dir(), u"GAP.DAT", fields, spec);
  for (bool skip : {false, true}) {
    auto table = NewLinking({u"RecordId", u"Code"}, 0, u"GAP.DAT");
    table->SetBoolProp(tbpSkipObjCheck, skip);
    const auto [number, message] = ErrorOf([&] { table->Open(); });
    EXPECT_EQ(number, -1);
    EXPECT_EQ(message, u"Open error in table: GAP.DAT. Exception: GAP.DAT - Misræmi í skilgreiningu "
                       u"á svæði Code. Færsla ekki samfelld.");
  }
}

TEST_F(TableBinding, CalculatedFieldsBindTheMemberNamedWithoutTheirLastCharacter) {
  CreateSample(1);
  auto table = NewTable();
  table->Open();
  auto& obj = static_cast<SlotObject&>(table->LinkObjToCalcFields(
      std::make_unique<SlotObject>(std::vector<String>{u"Bookmar", u"TableIdFiel", u"Grp"})));
  EXPECT_EQ(obj.Slot(0), table->FindField(u"Bookmark"));
  EXPECT_EQ(obj.Slot(1), table->FindField(u"TableIdField"));
  EXPECT_EQ(obj.Slot(2), nullptr);  // a data field is no calculated one
}

TEST_F(TableBinding, ALookupDefinitionOfAKnownNameKeepsTheFirstAndOnlyAnInactiveTableTakesOne) {
  CreateSample(1);
  auto table = NewTable();
  EXPECT_EQ(table->AddLookupField(u"Look", u"First", ftString, 10, nullptr, false, 0, 0), 0);
  EXPECT_EQ(table->AddLookupField(u"Other", u"", ftAutoInc, 4, nullptr, true, 0, 0), 1);
  EXPECT_EQ(table->AddLookupField(u"Look", u"Second", ftInteger, 4, nullptr, false, 0, 0), 0);
  table->Open();
  auto* look = dynamic_cast<TvqField*>(table->FindField(u"Look"));
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->DisplayLabel(), u"First");
  EXPECT_EQ(look->DataType(), ftString);
  EXPECT_TRUE(look->IsLookup);
  auto* other = dynamic_cast<TvqField*>(table->FindField(u"Other"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->DataType(), ftInteger);
  EXPECT_TRUE(other->ViewHidden());
  EXPECT_ANY_THROW(table->AddLookupField(u"Late", u"", ftInteger, 4, nullptr, false, 0, 0));
}

// By name a table gives the field its own scan of every field finds: a data field before a
// calculated one of its name, the first calculated field of a name in any case, and after the
// fields were freed and built again, the new ones.
TEST_F(TableBinding, AFieldAskedForByNameIsTheOneTheTableFindsAlsoOnceItsFieldsAreBuiltAgain) {
  CreateSample(1);
  auto table = NewTable();
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build);
    table->AddLookupField(u"Look", u"First", ftString, 10, nullptr, false, 0, 0);
    table->AddLookupField(u"LOOK", u"Second", ftInteger, 4, nullptr, false, 0, 0);
    table->AddLookupField(u"Code", u"", ftInteger, 4, nullptr, false, 0, 0);
    table->Open();
    // Each name twice, spelt as asked and as kept: a name asked again is answered from what the
    // last look-up found, which must not outlive the fields it found.
    for (const char16_t* name : {u"look", u"LOOK", u"Look", u"code", u"Code", u"RecordId",
                                 u"bookmark", u"TableIdField", u"Look", u"Code", u"RecordId"}) {
      SCOPED_TRACE(ToUtf8(name));
      ASSERT_NE(table->FindField(name), nullptr);
      EXPECT_EQ(table->vqFieldByName(name, true), table->FindField(name));
    }
    EXPECT_EQ(table->vqFieldByName(u"look", true)->DisplayLabel(), u"First");
    EXPECT_ANY_THROW(table->vqFieldByName(u"Absent", true));
    table->CloseAndFreeFields();
  }
}

// More names than a table remembers, asked for in turns and orders that make them share and
// take each other's places: each answer is still the field the table's scan finds, and a
// calculated field is still refused where only data fields are searched.
TEST_F(TableBinding, ManyNamesAskedForInTurnsEachGiveTheirOwnField) {
  CreateSample(1);
  auto table = NewTable();
  std::vector<String> calculated;
  for (int i = 0; i < 150; ++i) calculated.push_back(u"Calc" + IntToStr(i));
  for (const String& name : calculated) {
    table->AddLookupField(name, u"", ftInteger, 4, nullptr, false, 0, 0);
  }
  table->Open();
  std::vector<String> data;
  for (int i = 0; i < table->vqFieldCount(); ++i) data.push_back(table->vqFields(i)->FieldName());
  ASSERT_FALSE(data.empty());
  const struct {
    const char* order;
    size_t step;  // every step-th name, from each start in turn
  } orders[] = {{"in order", 1}, {"every 7th", 7}, {"every 32nd", 32}, {"every 64th", 64}};
  for (int round = 0; round < 3; ++round) {
    for (const auto& [order, step] : orders) {
      SCOPED_TRACE(::testing::Message() << order << ", round " << round);
      for (size_t start = 0; start < step; ++start) {
        for (size_t i = start; i < calculated.size(); i += step) {
          const String& calc = calculated[i];
          const String& stored = data[i % data.size()];
          ASSERT_EQ(table->vqFieldByName(calc, true), table->FindField(calc)) << ToUtf8(calc);
          ASSERT_EQ(table->vqFieldByName(stored), table->FindField(stored)) << ToUtf8(stored);
          EXPECT_ANY_THROW(table->vqFieldByName(calc)) << ToUtf8(calc);
          ASSERT_EQ(table->vqFieldByName(stored, true), table->FindField(stored)) << ToUtf8(stored);
        }
      }
    }
  }
}

TEST_F(TableBinding, AnUnpairedUnlockIsRefusedAndLaterPairsStillWork) {
  CreateSample(1);
  auto table = NewTable();
  try {
    table->UnLockDatachangeEvent();
    ADD_FAILURE() << "an unpaired unlock passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"UnLockDatachangeEvent flockDCECount < 0");
  }
  EXPECT_FALSE(table->DataChangeLocked());
  table->LockDatachangeEvent();
  table->LockDatachangeEvent();
  EXPECT_NO_THROW(table->UnLockDatachangeEvent());
  EXPECT_TRUE(table->DataChangeLocked());
  EXPECT_NO_THROW(table->UnLockDatachangeEvent());
  EXPECT_FALSE(table->DataChangeLocked());
}

// Text commands: the scratch insert and the key search run for real; the write is caught at
// InternalPost, where the values of the record being written are taken.
class CommandTable : public TvqTable {
 public:
  explicit CommandTable(TvqDatabase* db) : TvqTable(db) {}
  std::vector<std::vector<String>> posted;
  // A change of Code rewrites Grp, the way a table class's change logic would.
  bool rewriteGrp = false;
  // ShowDBError as each validation saw it; with breakRule the validation reports an empty Code.
  std::vector<bool> validations;
  bool breakRule = false;
  void Validate(StringList* warningMessage) override {
    TvqTable::Validate(warningMessage);
    validations.push_back(ShowDBError);
    String messages;
    if (breakRule) ThrowOrAddValidateMessage(u"Kóði vantar", vqFieldByName(u"Code"), messages);
    ThrowValidateMessageIfNeeded(messages, nullptr);
  }

 protected:
  void InternalPost() override {
    std::vector<String> values;
    for (int i = 0; i < vqFieldCount(); ++i) values.push_back(vqFields(i)->GetAsString());
    posted.push_back(values);
    Cancel();
    throw Exception(u"posted");
  }
  void DoFieldChange(TvqField& field) override {
    if (rewriteGrp && field.FieldName() == u"Code") vqFieldByName(u"Grp")->SetAsInteger(99);
  }
};

class TextCommands : public test::TableTest {
 protected:
  void SetUp() override {
    CreateSample(3);
    table = std::make_unique<CommandTable>(&db);
    table->SetTableName(u"SAMPLE.DAT");
    table->Open();
  }
  // Runs the command; the write's values (the post leaves with the table's name before its
  // message) or the answer without a write.
  bool Run(const String& values, bool doEdit, bool skipValidate = true) {
    try {
      return table->InsertEditFieldsValues(values, doEdit, skipValidate);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"[SAMPLE.DAT] posted");
      return true;
    }
  }
  std::unique_ptr<CommandTable> table;
};

TEST_F(TextCommands, TheKeyDecidesBetweenEditInsertAndNothing) {
  table->ActivateFields(L(u"RecordId,Code,Grp"), 0, true);
  EXPECT_FALSE(Run(L(u"2,NEW,5"), false));  // exists, no edit asked
  EXPECT_TRUE(table->posted.empty());
  table->First();
  EXPECT_EQ(table->vqFieldByName(u"Code")->GetAsString(), u"C00002");
  Run(L(u"2,\"A,B\",5"), true);
  ASSERT_EQ(table->posted.size(), 1u);
  EXPECT_EQ(table->posted[0][0], u"2");
  EXPECT_EQ(table->posted[0][1], L(u"A,B"));  // the quotes keep the separator
  EXPECT_EQ(table->posted[0][2], u"5");
  // A missing record is inserted; values missing at the end are written empty.
  Run(L(u"7, X "), false);
  ASSERT_EQ(table->posted.size(), 2u);
  EXPECT_EQ(table->posted[1][0], u"7");
  EXPECT_EQ(table->posted[1][1], u"X");
  EXPECT_EQ(table->posted[1][2], u"0");
}

TEST_F(TextCommands, DeleteOnAMissingRecordAnswersFalseAndRemovesAnExistingOne) {
  table->ActivateFields(L(u"RecordId,DO_DELETE_RECORD"), 0, true);
  EXPECT_FALSE(Run(L(u"9"), true));
  EXPECT_TRUE(table->posted.empty());
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_TRUE(Run(L(u"2"), false));
  EXPECT_TRUE(table->posted.empty());
  auto reader = NewTable();
  reader->Open();
  std::vector<int32_t> ids;
  for (reader->First(); !reader->Eof(); reader->Next()) {
    ids.push_back(reader->vqFieldByName(u"RecordId")->GetAsInteger());
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3}));
}

// Only a new record is validated, and its broken rules raise at once even where the database
// would collect them for display; the failed record is cancelled.
TEST_F(TextCommands, ANewRecordIsValidatedWithItsErrorsRaisedAtOnce) {
  db.OnShowValidateErrorEvent = [](TvqTable*, const String&) { ADD_FAILURE() << "collected"; };
  table->ActivateFields(L(u"RecordId,Code"), 0, true);
  Run(L(u"7,X"), false, false);
  Run(L(u"2,Y"), true, false);  // an edit
  Run(L(u"8,Z"), false, true);  // validation skipped
  EXPECT_EQ(table->validations, (std::vector<bool>{true}));
  EXPECT_FALSE(table->ShowDBError);
  EXPECT_EQ(table->posted.size(), 3u);
  table->breakRule = true;
  const auto [number, message] =
      ErrorOf([&] { table->InsertEditFieldsValues(L(u"9,"), false, false); });
  EXPECT_EQ(number, kErrFieldValueInvalid);
  EXPECT_NE(message.find(u"Kóði vantar"), String::npos) << ToUtf8(message);
  EXPECT_EQ(table->posted.size(), 3u);
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_FALSE(table->ShowDBError);
}

TEST_F(TextCommands, MarkedFieldsGetTheirValuesAgainAfterTheOthersChangeHandlers) {
  table->rewriteGrp = true;
  table->ActivateFields(L(u"RecordId,Grp-new,Code"), 0, true);
  Run(L(u"8,4,Z"), false);
  ASSERT_EQ(table->posted.size(), 1u);
  EXPECT_EQ(table->posted[0][2], u"4");  // without the mark the handler's 99 would stay
  table->posted.clear();
  table->ActivateFields(L(u"RecordId,Grp,Code"), 0, true);
  Run(L(u"8,4,Z"), false);
  ASSERT_EQ(table->posted.size(), 1u);
  EXPECT_EQ(table->posted[0][2], u"99");
}

TEST_F(TextCommands, FieldListsAreCheckedAsTheyAreRead) {
  struct Case {
    const char16_t* list;
    const char16_t* error;  // empty: accepted
  };
  const Case cases[] = {
      {u"RecordId,DO_DELETE_RECORD", u""},
      {u"RecordId,do_delete_record", u""},
      {u"RecordId,DO_DELETE_RECORD,Code", u"DO_DELETE_RECORD verður að koma fyrir aftast."},
      {u"INDEXNUMBER=1,RecordId", u""},
      {u"INDEXNUMBER=x,RecordId", u"Á eftir INDEXNUMBER= verður að koma tala"},
      {u"INDEXNUMBER=-1,RecordId", u"Á eftir INDEXNUMBER= verður að koma tala"},
      {u"\"RecordId\",\"Code-NEW\"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.list));
    String error;
    try {
      table->ActivateFields(L(c.list), 0, true);
    } catch (const Exception& e) {
      error = e.Message();
    }
    EXPECT_EQ(error, c.error);
  }
  table->ActivateFields(L(u"INDEXNUMBER=1,RecordId"), 0, true);
  EXPECT_EQ(table->IndexNumber(), 1);
  EXPECT_ANY_THROW(table->ActivateFields(L(u"RecordId,Nothing"), 0, true));
  EXPECT_NO_THROW(table->ActivateFields(L(u"RecordId,Nothing"), 0, false));
}

}  // namespace
}  // namespace brennic
