// Validation messages of tables: raised at the first broken rule, or collected into one text that
// the database shows once before a silent abort; the mandatory-field and selection-text checks;
// and Post's answer to OnBeforePostError.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

using test::ErrorOf;

// Three rules that a record breaks: one on Code, one on Grp and one without a field.
class ValidatingTable : public TvqTable {
 public:
  using TvqTable::TvqTable;
  bool codeMayBeEmpty = true;
  // Each rule either raises at once or adds a line to messages, depending on how the table and
  // database are set up. The last call deals with what was collected, so it must follow all the
  // rules; when the first one raises, the others are not reached.
  void Validate(StringList* warningMessage) override {
    TvqTable::Validate(warningMessage);
    String messages;
    ThrowOrAddValidateMessage(u"Kóði rangur", vqFieldByName(u"Code"), messages);
    ThrowOrAddValidateMessage(u"Flokkur rangur", vqFieldByName(u"Grp"), messages);
    ThrowOrAddValidateMessage(u"Upphæð vantar", nullptr, messages);
    ThrowValidateMessageIfNeeded(messages, nullptr);
  }
  // True means that the field must be filled. Code is excused while codeMayBeEmpty is set; every
  // other field is always required.
  bool ValidateMandatoryField(TvqField& field) override {
    return !(codeMayBeEmpty && field.FieldName() == u"Code");
  }
};

class TableValidation : public test::TableTest {
 protected:
  TableValidation() {
    // The files must exist before Open below. The two rows have ids 1 and 2, so tests that insert
    // pick higher ids, except where a duplicate is wanted.
    CreateSample(2);
    db.SetDatabaseName(u"Gagnagrunnur");
    db.SetCompany(u"C01");
    table = std::make_unique<ValidatingTable>(&db);
    table->SetTableName(u"SAMPLE.DAT");
    table->Open();
    // Validation runs inside Post, as table classes run it.
    table->InternalBeforePost = [](TvqTable& t) { t.Validate(nullptr); };
  }
  void StartInsert(const char16_t* code) {
    table->Insert();
    table->vqFieldByName(u"RecordId")->SetAsInteger(9);
    table->vqFieldByName(u"Code")->SetAsString(code);
  }
  // Counts through a second table opened on the same file, so the result shows what was really
  // written and leaves the state of the table under test alone.
  int StoredCount() {
    auto reader = NewTable();
    reader->Open();
    return reader->GetRealRecordCount();
  }
  // Destroyed before the base class disconnects and releases the database this table points to.
  std::unique_ptr<ValidatingTable> table;
};

TEST_F(TableValidation, WithoutADisplayTheFirstBrokenRuleRaises10033) {
  StartInsert(u"A%d");  // a value of the record is no format
  const auto [number, message] = ErrorOf([&] { table->Post(); });
  EXPECT_EQ(number, kErrFieldValueInvalid);
  // The search is limited to position 0, so this checks that the message begins with the file
  // name.
  EXPECT_EQ(message.rfind(u"[SAMPLE.DAT] ", 0), 0u) << ToUtf8(message);
  EXPECT_NE(message.find(u"C01 -  [A%d]  - Kóði rangur"), String::npos) << ToUtf8(message);
  EXPECT_EQ(message.find(u"Flokkur"), String::npos);
  // The failed post also ends the insert: the table is back in browse state and the file still has
  // its two rows.
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(StoredCount(), 2);
}

TEST_F(TableValidation, ADisplayShowsAllBrokenRulesOnceAndThePostEndsSilently) {
  std::vector<String> shown;
  // Having this handler is what makes the database collect the messages instead of raising at the
  // first one.
  db.OnShowValidateErrorEvent = [&](TvqTable*, const String& text) { shown.push_back(text); };
  std::vector<int32_t> postErrors;
  table->OnPostError = [&](DataSetCore&, const EDatabaseError& e, TDataAction& action) {
    // The cast relies on validation raising EvqDatabaseError, which carries the number. The action
    // arrives already set to daAbort, and leaving it so gives the SilentAbort expected below.
    postErrors.push_back(static_cast<const EvqDatabaseError&>(e).ErrorNumber());
    EXPECT_EQ(action, daAbort);
  };
  StartInsert(u"X");
  EXPECT_THROW(table->Post(), SilentAbort);
  // The company comes first, then a line for each rule with the field's value in brackets. Grp was
  // not set and shows 0; the rule without a field has no brackets.
  EXPECT_EQ(shown, (std::vector<String>{u"C01\n [X] Kóði rangur\n [0] Flokkur rangur\nUpphæð vantar\n"}));
  EXPECT_EQ(postErrors, (std::vector<int32_t>{kErrFieldValueInvalid}));
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(StoredCount(), 2);

  // ShowDBError raises at once although the database could collect.
  table->ShowDBError = true;
  StartInsert(u"Y");
  EXPECT_EQ(ErrorOf([&] { table->Post(); }).first, kErrFieldValueInvalid);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TableValidation, AnOwnHandlerOfTheTextTakesItAndThePostGoesOn) {
  // The table's own handler takes precedence, so a call to the database's display is a failure
  // here. Since the handler does not raise, validation returns normally and the record is written
  // despite its broken rules.
  db.OnShowValidateErrorEvent = [&](TvqTable*, const String&) { ADD_FAILURE(); };
  String handled;
  table->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) { handled = text; };
  StartInsert(u"Z");
  table->Post();
  // This is the last of the three rules, so finding it shows that the handler got the collected
  // text and not just the first message.
  EXPECT_NE(handled.find(u"Upphæð vantar"), String::npos);
  EXPECT_EQ(StoredCount(), 3);
}

TEST_F(TableValidation, TheFirstEmptyMandatoryFieldIsFoundOnceFieldsConvertVariants) {
  table->InternalBeforePost = nullptr;
  TvqField& code = *table->vqFieldByName(u"Code");
  TvqField& amount = *table->vqFieldByName(u"Amount");
  // Both fields are marked, and both are empty after Insert. Which one is reported then depends on
  // ValidateMandatoryField and on their order, Code before Amount.
  for (TvqField* f : {&code, &amount}) f->SetSystemState(SystemStateBit(sfsMandatory));
  table->Insert();
  EXPECT_EQ(table->CheckMandatoryFields(), nullptr);  // no variant conversion yet
  table->ConvertVariant();
  table->codeMayBeEmpty = false;
  EXPECT_EQ(table->CheckMandatoryFields(), &code);
  table->codeMayBeEmpty = true;
  EXPECT_EQ(table->CheckMandatoryFields(), &amount);
  // Code is still empty here but excused, so filling Amount leaves nothing to report.
  amount.SetAsFloat(0.5);
  EXPECT_EQ(table->CheckMandatoryFields(), nullptr);
  table->Cancel();
}

TEST_F(TableValidation, SelectionTextsMustNotHoldCommasDoubleDotsOrBangs) {
  table->InternalBeforePost = nullptr;
  TvqField& code = *table->vqFieldByName(u"Code");
  const String rule = code.DisplayLabel() + u" má ekki innihalda táknin \",\" \"..\" eða \"!\"";
  struct Case {
    const char16_t* text;
    bool broken;
  };
  // A single dot is allowed; two in a row are not.
  for (const Case& c : {Case{u"A,B", true}, Case{u"A..B", true}, Case{u"A!", true},
                        Case{u"A.B", false}}) {
    SCOPED_TRACE(ToUtf8(c.text));
    table->Insert();
    code.SetAsString(c.text);
    // Starts out set so that the null expected after a good text proves that the call clears it.
    TvqField* focus = &code;
    if (c.broken) {
      const auto [number, message] = ErrorOf([&] { table->ValidateForSelection(code, focus); });
      EXPECT_EQ(number, kErrFieldValueInvalid);
      EXPECT_NE(message.find(String(u" [") + c.text + u"]  - " + rule), String::npos) << ToUtf8(message);
    } else {
      EXPECT_EQ(table->ValidateForSelection(code, focus), String());
      EXPECT_EQ(focus, nullptr);
    }
    table->Cancel();
  }
  // With a display present the same broken rule is returned as text instead of raised, and focus,
  // null before the call, is pointed at the field to correct.
  db.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  table->Insert();
  code.SetAsString(u"A,B");
  TvqField* focus = nullptr;
  EXPECT_EQ(table->ValidateForSelection(code, focus), rule + u" [A,B] \n");
  EXPECT_EQ(focus, &code);
  table->Cancel();
  // The same text is now put into an existing record, where the check lets it pass.
  table->First();
  table->Edit();
  code.SetAsString(u"A,B");
  EXPECT_EQ(table->ValidateForSelection(code, focus), String());  // only new records
  table->Cancel();
}

// OnBeforePostError hears of dataset errors raised before the write. A retry posts again while
// the record is still being edited; one that never succeeds fails after five retries instead of
// ending as if the record had been written.
TEST_F(TableValidation, BeforePostErrorsAreRetriedBoundedAbortedOrPassedOn) {
  struct Case {
    const char* name;
    TDataAction answer;
    int failures;  // BeforePost raises this many times
    int asked;
    bool written;
    bool silent;
  };
  const Case cases[] = {{"retry mends", daRetry, 1, 1, true, false},
                        {"retry forever", daRetry, 100, 6, false, false},
                        {"abort", daAbort, 100, 1, false, true},
                        {"fail", daFail, 100, 1, false, false}};
  int id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both handlers hold references to these locals, which end with each turn of the loop. Each
    // turn, and the code after the loop, must therefore replace the handlers before posting again.
    int failures = c.failures, asked = 0;
    table->InternalBeforePost = [&](TvqTable&) {
      // Counts down on every attempt: starting from 1, the first attempt raises and the second
      // goes through.
      if (failures-- > 0) throw EvqDatabaseError(u"Not yet", nullptr, kErrFieldValueInvalid);
    };
    table->OnBeforePostError = [&](DataSetCore&, const EDatabaseError&, TDataAction& action) {
      ++asked;
      action = c.answer;
    };
    const int before = StoredCount();
    table->Insert();
    // A fresh id for each case, from 21 to 24, so that no insert can fail on a duplicate key
    // instead of the error raised above.
    table->vqFieldByName(u"RecordId")->SetAsInteger(++id);
    if (c.silent) {
      EXPECT_THROW(table->Post(), SilentAbort);
    } else if (c.written) {
      table->Post();
    } else {
      const auto [number, message] = ErrorOf([&] { table->Post(); });
      EXPECT_EQ(number, kErrFieldValueInvalid);
      EXPECT_EQ(message, u"[SAMPLE.DAT] Not yet");
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(StoredCount(), before + (c.written ? 1 : 0));
    EXPECT_EQ(table->State(), dsBrowse);
    // Holds for each outcome, so a post that fails or is aborted must reset this as well as one
    // that succeeds.
    EXPECT_FALSE(table->InPostProcess());
  }
  // A failure of the write itself is not the handler's.
  table->InternalBeforePost = nullptr;
  int asked = 0;
  table->OnBeforePostError = [&](DataSetCore&, const EDatabaseError&, TDataAction& action) {
    ++asked;
    action = daRetry;
  };
  table->Insert();
  // Id 1 is already in the sample, so the engine refuses the insert. The handler would ask for a
  // retry, but it is not called and the engine's status reaches the caller as the error number.
  table->vqFieldByName(u"RecordId")->SetAsInteger(1);
  EXPECT_EQ(ErrorOf([&] { table->Post(); }).first, engine::kStatusDuplicateKey);
  EXPECT_EQ(asked, 0);
}

TEST_F(TableValidation, ARollbackCancelsTheEditsInProgress) {
  table->InternalBeforePost = nullptr;
  db.StartTransaction();
  table->First();
  table->Edit();
  table->vqFieldByName(u"Amount")->SetAsFloat(42);
  // The edit was not posted, so there is no write to undo; the rollback itself has to end the edit
  // and drop the 42.
  db.Rollback();
  EXPECT_EQ(table->State(), dsBrowse);
  // The stored value of the first record is back: the sample gives id * 1.5, here 1 * 1.5.
  EXPECT_DOUBLE_EQ(table->vqFieldByName(u"Amount")->GetAsFloat(), 1.5);
}

}  // namespace
}  // namespace brennic
