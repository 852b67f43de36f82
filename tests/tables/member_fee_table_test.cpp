// The member fee agreements over real table files: field changes and the record check, the
// blocked member's question, the masked card number, the look-up by batch key, the delete with
// its person links in one transaction, and a fee-head run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/logger_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/trace_debug_logger.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "records/definitions/generated/ge_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/refused_write.h"
#include "support/row_insert.h"
#include "tables/customer_tables_fixture.h"
#include "tables/member_fee_fixture.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/fee_transaction_tables.h"
#include "tables/or/member_fee_table.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

class MemberFeeTable : public MemberFeeTest {};

// Every text the logging facade and the dialogs are handed while it lives.
class WrittenTexts : public TTraceDebugLogger, public ILogger {
 public:
  // The debug logger in place is remembered so that the destructor can hand it back.
  WrittenTexts() : fPrevious(GetLoggerManager().DebugLogger()) {
    // The deleter does nothing because the loggers are shared pointers to an object that lives on
    // the test's stack. With the default deleter the last pointer let go would try to delete it.
    auto none = [](void*) {};
    GetLoggerManager().SetDebugLogger(std::shared_ptr<IDebugLogger>(this, none));
    GetLoggerManager().SetActionLogger(std::shared_ptr<ILogger>(this, none));
    GetLoggerManager().SetEventViewerLogger(std::shared_ptr<ILogger>(this, none));
    // Dialog texts go to the same list as the log texts. The lambda holds this object's address,
    // so it has to be taken out again before the object ends.
    DialogLogProc = [this](const String& text, int) { texts.push_back(text); };
  }
  // All four hooks point into this object and have to be detached here. The debug logger gets its
  // predecessor back, while the action logger, the event viewer logger and the dialog hook are set
  // to null.
  ~WrittenTexts() override {
    DialogLogProc = nullptr;
    GetLoggerManager().SetActionLogger(nullptr);
    GetLoggerManager().SetEventViewerLogger(nullptr);
    GetLoggerManager().SetDebugLogger(fPrevious);
  }
  void LogMessage(const String& message, TDebugLoggerMessageType) override { texts.push_back(message); }
  void LogError(const String& title) override { texts.push_back(title); }
  void LogWarning(const String& title) override { texts.push_back(title); }
  void LogColored(uint32_t, const String& message, TDebugLoggerMessageType) override {
    texts.push_back(message);
  }
  void LogException(const String& title) override { texts.push_back(title); }
  // The title and the exception's own text are kept as one entry, since the text searched for
  // could stand in either.
  void LogException(const std::exception& error, const String& title) override {
    texts.push_back(title + FromUtf8(error.what()));
  }
  void Log(const std::shared_ptr<ILogMessage>& message) override {
    texts.push_back(message->GetMessage());
  }
  std::vector<String> texts;

 private:
  std::shared_ptr<IDebugLogger> fPrevious;
};

// One table serves all the cases. Each inserts a row, sets member 100 and then the case's values,
// and cancels, so that nothing is stored and the next case starts on a new row.
TEST_F(MemberFeeTable, FieldChangesAndTheRecordCheckFollowTheAgreementsRules) {
  auto fees = Open<TTableORMemberFee>();
  ORMemberFeeObject& fee = *fees->Obj();
  auto label = [&](TvqField* field) { return String(u"\"") + field->DisplayLabel() + u"\""; };
  const String tooManyMonths = label(fee.RateMonth()) + u" * " + label(fee.RateSplit()) +
                               u" má fara yfir 12 mánuði (ár).";
  const String noMonthly = label(fee.RateMonth()) + u" þarf að vera stærra en 0 fyrir mánaðarleg gjöld.";
  const String discountRange = label(fee.DiscountPercent()) + u" þarf að vera á bilinu 0 til 100.";
  // A case passes when the collected messages equal the list, so a message too many fails it as
  // much as a missing one. The check may be null, when the messages alone tell the result.
  struct Case {
    const char* what;
    FieldValues values;
    std::vector<String> messages;  // exactly, in order; none: accepted
    std::function<void()> check;   // on the row after the values are set
  };
  // The numbers sit on both sides of each limit. 6 months in 2 parts make 12 and pass, in 3 parts
  // they make 18 and do not. The discount range has a little slack: 100.0005 and -0.00005 pass,
  // 100.002 and -0.0002 are refused. The unknown customer is expected twice in the list because
  // the check reports it twice. The missing member is the sole message although the amount is
  // negative too, which shows that the check ended there.
  const Case cases[] = {
      {"payer type 5 becomes a member with the member view", {{u"PayerType", I(5)}}, {},
       [&] {
         // The 5 that was written reads back as 11, and the payer's look-up view has followed the
         // new value, not the written one.
         EXPECT_EQ(fee.PayerType()->GetAsInteger(), 11);
         EXPECT_EQ(fee.Payer()->SubViewid, 11);
       }},
      {"payer type 8 stays", {{u"PayerType", I(8)}}, {},
       [&] {
         EXPECT_EQ(fee.PayerType()->GetAsInteger(), 8);
         EXPECT_EQ(fee.Payer()->SubViewid, 8);
       }},
      {"a 16-digit card beginning with 4", {{u"CreditCardNumber", S(u"4111111111111111")}}, {},
       [&] { EXPECT_EQ(fee.CreditCardType()->GetAsInteger(), 1); }},
      {"a 16-digit card beginning with 6", {{u"CreditCardNumber", S(u"6111111111111111")}}, {},
       [&] { EXPECT_EQ(fee.CreditCardType()->GetAsInteger(), 0); }},
      {"card type 0 without a number", {{u"CreditCardType", I(0)}}, {}, nullptr},
      {"a card type without a number", {{u"CreditCardType", I(2)}},
       {u"Nauðsynlegt er að fylla út kortanúmer"}, nullptr},
      {"yearly, 6 months in 2 parts",
       {{u"RateIntervalType", I(2)}, {u"RateMonth", I(6)}, {u"RateSplit", I(2)}}, {}, nullptr},
      {"yearly, 6 months in 3 parts",
       {{u"RateIntervalType", I(2)}, {u"RateMonth", I(6)}, {u"RateSplit", I(3)}},
       {tooManyMonths}, nullptr},
      {"monthly with no months", {{u"RateIntervalType", I(1)}, {u"RateMonth", I(0)}}, {noMonthly},
       nullptr},
      {"a discount of 100.0005", {{u"DiscountPercent", Variant::Double(100.0005)}}, {}, nullptr},
      {"a discount of 100.002", {{u"DiscountPercent", Variant::Double(100.002)}}, {discountRange},
       nullptr},
      {"a discount of -0.00005", {{u"DiscountPercent", Variant::Double(-0.00005)}}, {}, nullptr},
      {"a discount of -0.0002", {{u"DiscountPercent", Variant::Double(-0.0002)}}, {discountRange},
       nullptr},
      {"an end before the start",
       {{u"DateFrom", Variant::Date(EncodeDate(2024, 3, 16))},
        {u"DateTo", Variant::Date(EncodeDate(2024, 3, 15))}},
       {fee.DateTo()->DisplayLabel() + u" þarf að koma fyrir seinna en " +
        fee.DateFrom()->DisplayLabel()},
       nullptr},
      {"a negative amount and an unknown payment mode",
       {{u"Amount", Variant::Double(-1)}, {u"PaymentMode", S(u"XX")}},
       {label(fee.Amount()) + u" má ekki vera mínustala.",
        label(fee.PaymentMode()) + u" \"XX\" er ekki til."},
       nullptr},
      {"a payer that is no customer",
       {{u"PayerType", I(1)}, {u"Payer", S(u"999")}},
       {label(fee.Payer()) + u" \"999\" er ekki til.", label(fee.Payer()) + u" \"999\" er ekki til."},
       nullptr},
      {"a member that does not exist stops the check",
       {{u"Member", S(u"999")}, {u"Amount", Variant::Double(-1)}},
       {label(fee.Member()) + u" \"999\" er ekki til."}, nullptr},
      {"a member row of any kind is a member outside a fee-head run", {{u"Member", S(u"200")}}, {},
       nullptr},
      {"the member's payment mode fills an empty one", {}, {},
       [&] { EXPECT_EQ(fee.PaymentMode()->GetAsString(), u"IB"); }},
      {"a chosen payment mode stays when the member changes",
       {{u"PaymentMode", S(u"GK")}, {u"Member", S(u"200")}}, {},
       [&] { EXPECT_EQ(fee.PaymentMode()->GetAsString(), u"GK"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fees->Insert();
    // The member goes in before the case's own values, so a case that names a member replaces this
    // one, and a case without values still shows what choosing a member fills in.
    fee.Member()->SetAsString(u"100");
    for (const auto& [field, value] : c.values) fees->vqFieldByName(field)->SetAsVariant(value);
    // This runs before the validation, so what it sees comes from the field changes alone.
    if (c.check) c.check();
    const std::vector<String> messages =
        CollectedMessages(CollectValidation(*database, *fees).text);
    // The messages are already copied, so the row can be dropped before the comparison and a
    // failed case leaves no open insert behind for the next.
    fees->Cancel();
    EXPECT_EQ(messages, c.messages);
  }
}

// Build type 0 leaves the rate interval visible and 1 hides it. The lottery ticket, the payer and
// the link name are expected to be the same under both.
TEST_F(MemberFeeTable, ChargingByIssueHidesThePeriodFields) {
  for (const int32_t buildType : {0, 1}) {
    SCOPED_TRACE(buildType);
    // The setting is written before the table is opened, and each build type gets a table of its
    // own, so no field state carries over from the round before.
    database->SetGeCtrlNumber(20610, buildType);
    auto fees = Open<TTableORMemberFee>();
    ORMemberFeeObject& fee = *fees->Obj();
    EXPECT_EQ(fee.RateIntervalType()->VisibleSystemState(), buildType == 0);
    EXPECT_TRUE(fee.LotteryTicket()->VisibleSystemState());
    EXPECT_FALSE(fee.Payer()->VisibleSystemState());
    EXPECT_FALSE(fees->ARLinkName()->VisibleSystemState());
    // The link name is hidden on a newly opened table and appears once the link fields are
    // switched on.
    fees->SetArLinkFieldsActive(true);
    EXPECT_TRUE(fees->ARLinkName()->VisibleSystemState());
  }
}

TEST_F(MemberFeeTable, AFeeHeadRunTakesCustomersOnlyAndTheFeeHeadsDefaults) {
  auto fees = Open<TTableORMemberFee>();
  ORMemberFeeObject& fee = *fees->Obj();
  fees->Insert();
  // The insert comes first, so the fee head's item VARA and payment mode GK have a row to land on.
  // The same call changes the member's look-up view.
  fees->SetRunnedFromORFeeHeadNumber(u"AB");
  EXPECT_EQ(fee.Member()->Viewid, 8448);
  EXPECT_EQ(fee.ItemNumber()->GetAsString(), u"VARA");
  EXPECT_EQ(fee.PaymentMode()->GetAsString(), u"GK");
  fee.PaymentMode()->SetAsString(u"");
  fee.ItemNumber()->SetAsString(u"");
  // Member 200 is accepted outside a run, as the first test shows, but within one it is reported
  // as not existing.
  fee.Member()->SetAsString(u"200");
  EXPECT_EQ(CollectedMessages(CollectValidation(*database, *fees).text),
            std::vector<String>{u"\"" + fee.Member()->DisplayLabel() + u"\" \"200\" er ekki til."});
  fee.Member()->SetAsString(u"100");
  EXPECT_EQ(CollectValidation(*database, *fees).text, u"");
  fees->Cancel();
  // An empty fee head number ends the run and gives the member field its ordinary look-up view
  // back.
  fees->SetRunnedFromORFeeHeadNumber(u"");
  EXPECT_EQ(fee.Member()->Viewid, 10569);
}

TEST_F(MemberFeeTable, ABlockedMemberIsAskedAboutAndOnlyYesGoesOn) {
  BlockCustomer(u"100");
  auto fees = Open<TTableORMemberFee>();
  ORMemberFeeObject& fee = *fees->Obj();
  const String blocked = u"Áskrifandi \"100\" er lokaður.";
  const String lateEnd =
      fee.DateTo()->DisplayLabel() + u" þarf að koma fyrir seinna en " + fee.DateFrom()->DisplayLabel();
  // The number of questions is compared as well as the messages, which tells a check that asked
  // and went on from one that did not ask.
  struct Case {
    const char* what;
    bool answered;  // false: no answer hook, the console's default button answers
    int16_t answer;
    const char16_t* payer;
    bool skip;
    int questions;
    std::vector<String> messages;
  };
  // Each row also ends before it starts, so the late end message proves that the later rules were
  // reached. The blocked message alone means that the check stopped at the member. A payer on the
  // agreement or the skip flag gives the late end with no question asked.
  const Case cases[] = {
      {"yes goes on to the other rules", true, mrYes, u"", false, 1, {lateEnd}},
      {"no stops the check", true, mrNo, u"", false, 1, {blocked}},
      {"cancel stops the check", true, mrCancel, u"", false, 1, {blocked}},
      {"the console's default is no", false, 0, u"", false, 0, {blocked}},
      {"a member with a payer is not asked about", true, mrNo, u"200", false, 0, {lateEnd}},
      {"the blocked rules left out", true, mrNo, u"", true, 0, {lateEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int questions = 0;
    if (c.answered) {
      // The hook is set just for the cases that answer. Without it the console's default is taken
      // and nothing counts the question, which is why that case expects 0.
      DialogAnswerHook = [&](const String& text, TMsgDlgType type, TMsgDlgButtons buttons) {
        ++questions;
        EXPECT_EQ(type, mtConfirmation);
        EXPECT_TRUE(buttons.Contains(mbCancel));
        EXPECT_NE(text.find(u"\"100\" er lokaður. Viltu halda áfram?"), String::npos);
        return c.answer;
      };
    }
    // The flag belongs to the table, which all the cases share, so it is written in each round and
    // not just where it is true.
    fees->SkipBlockedValidate = c.skip;
    fees->Insert();
    fee.Member()->SetAsString(u"100");
    fee.Payer()->SetAsString(c.payer);
    // The start is the day after the end, which breaks the date rule in each case.
    fee.DateFrom()->SetAsDate(kFeeNextDay);
    fee.DateTo()->SetAsDate(kFeeDay);
    const std::vector<String> messages = CollectedMessages(CollectValidation(*database, *fees).text);
    fees->Cancel();
    // The hook refers to the counter and the case of this round, so it must be gone before they
    // are.
    DialogAnswerHook = nullptr;
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(questions, c.questions);
  }
}

TEST_F(MemberFeeTable, TheCardNumberShowsOnlyItsLastFourAndAMaskedWriteKeepsIt) {
  auto fees = Open<TTableORMemberFee>();
  fees->Insert();
  struct Case {
    const char16_t* stored;
    const char16_t* masked;
  };
  // With 16 digits the first 12 become stars and the last 4 stay. A number of three digits and an
  // empty one come back as they are.
  for (const Case& c : {Case{u"4111222233334444", u"************4444"}, Case{u"123", u"123"},
                        Case{u"", u""}}) {
    fees->SetCreditCardNumber(c.stored);
    EXPECT_EQ(fees->MaskedCreditCardNumber(), c.masked);
    // Writing the mask back is what an edit that leaves the field untouched amounts to. The stored
    // digits have to survive it and not be replaced by stars.
    fees->SetMaskedCreditCardNumber(fees->MaskedCreditCardNumber());
    EXPECT_EQ(fees->CreditCardNumber(), c.stored);
  }
  // A text that differs from the current mask is taken as a new number and replaces the stored
  // one.
  fees->SetMaskedCreditCardNumber(u"5500000000000004");
  EXPECT_EQ(fees->CreditCardNumber(), u"5500000000000004");
  fees->Cancel();
}

TEST_F(MemberFeeTable, NoTextWrittenWhileTheRulesRunCarriesTheCardNumber) {
  const String card = u"4111222233334444";
  // Declared before the table, so it listens while the table is opened and is still there when the
  // table is destroyed.
  WrittenTexts written;
  // The block makes the check ask its question, whose text is then among those searched.
  BlockCustomer(u"100");
  auto fees = Open<TTableORMemberFee>();
  ORMemberFeeObject& fee = *fees->Obj();
  fees->Insert();
  fee.Member()->SetAsString(u"100");
  fees->SetCreditCardNumber(card);
  fee.CreditCardExpDate()->SetAsString(u"122030");
  fee.RateMonth()->SetAsInteger(0);
  // A negative amount gives the check something to report, so there are messages to search.
  fee.Amount()->SetAsFloat(-5);
  // The question's text is collected, and yes lets the check go on to the rules behind it.
  DialogAnswerHook = [&](const String& text, TMsgDlgType, TMsgDlgButtons) {
    written.texts.push_back(text);
    return mrYes;
  };
  written.texts.push_back(CollectValidation(*database, *fees).text);
  DialogAnswerHook = nullptr;
  // The check raised as the user sees it, then a store and a delete that fail on the way.
  try {
    fees->Validate(nullptr);
  } catch (const Exception& e) {
    written.texts.push_back(e.Message());
  }
  // The first post is refused at its first write and the second after one write has gone through,
  // so the error texts of two different points are collected.
  for (int writes : {0, 1}) {
    const RefusedWrite refused(writes);
    try {
      fees->Post();
    } catch (const Exception& e) {
      written.texts.push_back(e.Message());
    }
  }
  // The delete needs a stored row. If the row is still being edited after the refused posts, it is
  // stored here with no refusal in force.
  if (fees->State() != dsBrowse) fees->Post();
  const RefusedWrite refused(0);
  try {
    fees->Delete();
  } catch (const Exception& e) {
    written.texts.push_back(e.Message());
  }
  // Without texts the loop below would pass with nothing looked at.
  ASSERT_GE(written.texts.size(), 4u);
  for (const String& text : written.texts) {
    EXPECT_EQ(text.find(card), String::npos) << ToUtf8(text);
  }
  // The row still holds the card after all this, so the search above was for a number that was
  // really there.
  EXPECT_EQ(fees->MaskedCreditCardNumber(), u"************4444");
}

TEST_F(MemberFeeTable, ANewRowGetsItsDefaultsAndABatchKeyAndIsFoundByIt) {
  const int32_t first = AddFee(u"100");
  const int32_t second = AddFee(u"200");
  auto fees = Open<TTableORMemberFee>();
  fees->SetIndexNumber(0);
  ASSERT_TRUE(fees->Findkey({I(first)}));
  ORMemberFeeObject& fee = *fees->Obj();
  EXPECT_EQ(fee.PayerType()->GetAsInteger(), 11);
  EXPECT_EQ(fee.RateIntervalType()->GetAsInteger(), 1);
  EXPECT_EQ(fee.RateMonth()->GetAsInteger(), 1);
  EXPECT_EQ(fee.RateSplit()->GetAsInteger(), 1);
  EXPECT_EQ(fee.DateFrom()->GetAsDate(), kFeeDay);
  EXPECT_EQ(fee.MemberName()->GetAsString(), u"Anna");
  EXPECT_EQ(fee.Member()->GetAsString(), Stored(u"100"));
  const int32_t batchKey = fees->BatchKey();
  // The key is given out when the row is stored: it is not zero, and the next agreement gets the
  // following number.
  EXPECT_NE(batchKey, 0);
  ASSERT_TRUE(fees->Findkey({I(second)}));
  EXPECT_EQ(fees->BatchKey(), batchKey + 1);
  // Two agreements of one batch key: the member picks.
  fees->Edit();
  // The second agreement takes over the first one's key, so the key alone no longer tells them
  // apart.
  fee.BatchKey()->SetAsString(IntToStr(batchKey));
  fees->Post();
  // The member is found with leading spaces here and without them below, so the look-up does not
  // depend on how the caller pads the number.
  EXPECT_TRUE(fees->FindRecord(batchKey, u"   200"));
  EXPECT_EQ(fee.RecordId()->GetAsInteger(), second);
  EXPECT_TRUE(fees->FindRecord(batchKey, u"100"));
  EXPECT_EQ(fee.RecordId()->GetAsInteger(), first);
  EXPECT_FALSE(fees->FindRecord(batchKey, u"300"));
  EXPECT_FALSE(fees->FindRecord(batchKey + 5, u"100"));
  // The range is gone: the whole file is walked again.
  int rows = 0;
  // The look-ups before this one found nothing. A range left behind by them would make this walk
  // count fewer than the 2 rows.
  for (fees->First(); !fees->Eof(); fees->Next()) ++rows;
  EXPECT_EQ(rows, 2);
}

// The payer's kind is shown by name: a customer, and the member and relative by their value list;
// any other value shows its number.
TEST_F(MemberFeeTable, ThePayerTypeShowsItsKindByName) {
  // The names come from value lists, so the vocabulary is installed before the table is opened.
  InstallVocabulary();
  auto fees = Open<TTableORMemberFee>();
  const TvqField& payerType = *fees->Obj()->PayerType();
  const struct {
    int32_t value;
    const char16_t* text;
  } cases[] = {{1, u"Skuldunautur"}, {11, u"Félagi"}, {8, u"Aðstandandi"}, {5, u"5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(payerType.GetDisplayTextForValue(Variant::Integer(c.value)), c.text) << c.value;
  }
}

TEST_F(MemberFeeTable, AnAgreementWithFeeTransactionsStaysOneWithoutGoesWithItsPersonLinks) {
  const int32_t withTransactions = AddFee(u"100");
  const int32_t without = AddFee(u"100");
  const int32_t noBatchKey = AddFee(u"200");
  auto fees = Open<TTableORMemberFee>();
  fees->SetIndexNumber(0);
  ASSERT_TRUE(fees->Findkey({I(noBatchKey)}));
  fees->Edit();
  // An agreement without a batch key has nothing that transactions could be matched by, and it
  // must still be deletable.
  fees->Obj()->BatchKey()->SetAsString(u"");
  fees->Post();
  ASSERT_TRUE(fees->Findkey({I(withTransactions)}));
  // The transaction hangs on the batch key and not on the member. The second agreement also
  // belongs to member 100 and can be deleted all the same.
  AddFeeTransaction(fees->BatchKey());
  struct Case {
    int32_t recordId;
    bool deletable;
  };
  for (const Case& c : {Case{withTransactions, false}, Case{without, true}, Case{noBatchKey, true}}) {
    SCOPED_TRACE(c.recordId);
    ASSERT_TRUE(fees->Findkey({I(c.recordId)}));
    String error;
    EXPECT_EQ(fees->CanDelete(error), c.deletable);
    EXPECT_EQ(error, c.deletable ? u"" : u"Viðkomandi hefur greiðsluhreyfingar.");
  }
  AddPersonLink(without);
  AddPersonLink(without);
  AddPersonLink(noBatchKey);
  // Each round lets one more write through before refusing, so the delete is broken off at each of
  // its writes in turn. The first round without a refusal is the one where the delete went
  // through.
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE(writes);
    ASSERT_TRUE(fees->Findkey({I(without)}));
    {
      const RefusedWrite refused(writes);
      try {
        fees->Delete();
      } catch (...) {
      }
      if (!RefusedWrite::Refused()) break;
    }
    // After a refusal the agreement and both its links must be there still, whichever write it was
    // that failed.
    EXPECT_EQ(Rows(IDTABLEORMEMBERFEE), 3);
    EXPECT_EQ(PersonLinks(without), 2);
    // Ends the test if the delete keeps being refused, where the loop would otherwise run on for
    // good.
    ASSERT_LT(writes, 10);
  }
  EXPECT_EQ(Rows(IDTABLEORMEMBERFEE), 2);
  EXPECT_EQ(PersonLinks(without), 0);
  // The link of the other agreement is untouched, so the delete took the links of its own
  // agreement and not the whole file.
  EXPECT_EQ(PersonLinks(noBatchKey), 1);
}

}  // namespace
}  // namespace brennic::test
