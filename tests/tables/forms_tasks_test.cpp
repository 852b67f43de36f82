// The printed forms' numbers and slip questions, and the rules of the background tasks.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/text.h"
#include "support/raised_message.h"
#include "tables/field_by_name.h"
#include "tables/ge/forms_table.h"
#include "tables/ge/task_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class FormsAndTasks : public PlannedTablesTest {
 protected:
  FormsAndTasks()
      : PlannedTablesTest({u"GEFORMS", u"GETASKS", u"GENUMBER", u"GECTRLN", u"GECTRLS"}) {
    // Appends the message id to the text, so the expected refusals below pin down the number as
    // well as the wording. The destructor has to clear the hook, or it would stay set for later
    // tests.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
  }
  ~FormsAndTasks() override { MessageFormatHook = nullptr; }

  int32_t AddForm(TTableGeForms& forms, int32_t group, int32_t formId, int32_t slipType,
                  bool disabled, bool ask) {
    forms.Insert();
    F(forms, u"FormGroupId").SetAsInteger(group);
    F(forms, u"FormId").SetAsInteger(formId);
    F(forms, u"SlipType").SetAsInteger(slipType);
    F(forms, u"IsDisabled").SetAsBoolean(disabled);
    F(forms, u"AskBeforePrinting").SetAsBoolean(ask);
    forms.Post();
    // Read back after Post, because a form added with number 0 has received another one by then.
    return F(forms, u"FormId").GetAsInteger();
  }
};

TEST_F(FormsAndTasks, ANewFormWithoutANumberDrawsTheNextOfItsSeries) {
  auto forms = Open<TTableGeForms>();
  const int32_t first = AddForm(*forms, 1, 0, 0, false, false);
  EXPECT_GT(first, 0);
  EXPECT_EQ(AddForm(*forms, 1, 0, 0, false, false), first + 1);
  EXPECT_EQ(AddForm(*forms, 1, 12, 0, false, false), 12);
  // The table still stands on form 12, the last one posted, so this edit sets an existing form's
  // number to 0.
  forms->Edit();
  F(*forms, u"FormId").SetAsInteger(0);
  forms->Post();
  EXPECT_EQ(F(*forms, u"FormId").GetAsInteger(), 0) << "only a new form draws";
}

TEST_F(FormsAndTasks, AClaimSlipIsAskedForOnlyFromAnEnabledInvoiceForm) {
  auto forms = Open<TTableGeForms>();
  // Each of these three forms misses exactly one condition for the question: the first is
  // disabled, the second is in group 13, and the third does not ask.
  AddForm(*forms, 14, 1, 5, true, true);   // disabled
  AddForm(*forms, 13, 2, 5, false, true);  // another group
  AddForm(*forms, 14, 3, 5, false, false);  // does not ask
  EXPECT_FALSE(forms->PrintClaimWithInvoice());
  // The third form satisfies this, since HasForm does not require a form to ask. The first has the
  // same group and slip type but is disabled.
  EXPECT_TRUE(forms->HasForm(14, 5, u"")) << "any enabled claim slip of the group";
  EXPECT_FALSE(forms->HasForm(14, 4, u""));
  AddForm(*forms, 14, 4, 5, false, true);
  EXPECT_TRUE(forms->PrintClaimWithInvoice());
}

TEST_F(FormsAndTasks, ATaskNeedsItsOwnTypeAndADescription) {
  auto tasks = Open<TTableGeTasks>();
  tasks->Insert();
  F(*tasks, u"TaskType").SetAsInteger(2);
  F(*tasks, u"Description").SetAsString(u"Fyrsta");
  EXPECT_EQ(RaisedMessage([&] { tasks->Validate(nullptr); }), kNothingRaised);
  tasks->Post();
  // A task of type 2 is now stored, and it is the very one being edited, so the search for a
  // duplicate has to leave it out.
  tasks->Edit();
  EXPECT_EQ(RaisedMessage([&] { tasks->Validate(nullptr); }), kNothingRaised) << "itself";
  tasks->Cancel();
  const struct {
    int32_t type;
    const char16_t* description;
    String refusal;
  } cases[] = {
      {0, u"Verk", u"Það verður að skilgreina tegund verkefnis. #3043161"},
      {2, u"Verk", u"Það er til verkefni af tegundinni Sækja/senda EDI skeyti. #3043162"},
      {3, u"", u"Það verður að fylla út lýsingu #3043163"},
  };
  // Each case breaks one rule. The last uses type 3, which no stored task has, so the check
  // reaches the description.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    tasks->Insert();
    F(*tasks, u"TaskType").SetAsInteger(c.type);
    F(*tasks, u"Description").SetAsString(c.description);
    // The message after << is evaluated only on failure, so Validate runs a second time only then.
    EXPECT_NE(RaisedMessage([&] { tasks->Validate(nullptr); }).find(c.refusal), String::npos)
        << ToUtf8(RaisedMessage([&] { tasks->Validate(nullptr); }));
    tasks->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
