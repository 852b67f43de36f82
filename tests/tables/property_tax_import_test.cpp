// The five files of a property-tax assessment parsed into lists: the columns and their
// conversions, the totals rows, the re-ordered payer changes, the cross-checks, and the malformed
// files that raise and leave no half-parsed lists behind.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/packed_dates.h"
#include "support/property_tax_files.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/property_tax_fixture.h"
#include "tables/property_tax_messages.h"

namespace brennic::test {
namespace {

using test_support::PropertyTaxFiles;
using test_support::SmallAssessment;

class PropertyTaxImport : public PropertyTaxTest {
 protected:
  // The five lists have one type, so a swapped pair still compiles and shows only at run time; the
  // order is gjoldteg, gbr, d, f, g.
  void Process(TFastegjController& controller, const PropertyTaxFiles& files) {
    controller.ProcessAll5CsvStringLists(files.gjoldteg, files.gbr, files.d, files.f, files.g);
  }
  // Joins asset and payer without a separator, in list order: asset A with payer 1 reads A1. It
  // needs a parsed gbrList, as it dereferences it unasked.
  static std::vector<String> AssetOrder(const TFastegjController& controller) {
    std::vector<String> assets;
    for (const TgbrItem& item : *controller.gbrList) assets.push_back(item.gbr_fnr + item.gbr_kt);
    return assets;
  }
};

TEST_F(PropertyTaxImport, TheFilesBecomeItemsWithTheirConversions) {
  PropertyTaxMessages messages;
  TFastegjController controller(messages);
  Process(controller, SmallAssessment(u"2024001"));
  EXPECT_TRUE(messages.warnings.empty());
  // Rows marked Summa and Fjoldi go to the Summur lists and are not counted among the data rows.
  ASSERT_EQ(controller.gList->size(), 2u);
  ASSERT_EQ(controller.gList_Summur->size(), 1u);
  ASSERT_EQ(controller.dList->size(), 3u);
  ASSERT_EQ(controller.dList_Summur->size(), 1u);
  const TgItem& charge = controller.gList->front();
  EXPECT_EQ(charge.g_kt, u"0101010109");  // nine characters get a leading zero
  EXPECT_EQ(controller.gList->back().g_kt, u"2002002009");
  EXPECT_EQ(charge.g_ihg, 30000);
  EXPECT_EQ(charge.g_afs, -1000);
  EXPECT_EQ(charge.G_tas, u"B");
  const TdItem& due = controller.dList->at(1);
  EXPECT_EQ(due.d_fjgjd, 2);
  EXPECT_EQ(due.d_nrgj, 2);
  EXPECT_EQ(due.d_gd, PackDateRec(2024, 4, 1));
  EXPECT_EQ(due.d_ed, PackDateRec(2024, 4, 30));
  EXPECT_EQ(controller.gbrList->front().gbr_kdagur, PackDateRec(2020, 2, 1));
  // An empty date is accepted and becomes 0, whereas an empty integer raises.
  EXPECT_EQ(controller.gbrList->front().gbr_fdagur, 0u);
  String text;
  controller.CurrentlyLoadedAlagningNr(text);
  EXPECT_EQ(text, u"2024001");
  EXPECT_TRUE(controller.CurrentlyLoadedAlagningIsUpphafsAlagning());
  // The payer-change test below gets false here even for 2024001, so this answer does not rest on
  // the number alone.
  EXPECT_TRUE(controller.CurrentlyLoadedAlagningIsManadarAlagning());
  controller.FindAssetName(u"F100", text);
  EXPECT_EQ(text, u"Hús á Ægisgötu");
  controller.FindAssetName(u"F999", text);
  EXPECT_EQ(text, u"F999 ekki til?!");
  controller.FindTaxDescription(u"11010010", text);
  EXPECT_EQ(text, u"Fasteignaskattur");
  EXPECT_EQ(controller.FindTaxAmount(u"F100", u"0101010109"), 30000);
  EXPECT_EQ(controller.FindDiscount(u"F100", u"0101010109"), -1000);
  // The year's four digits are kept and the rest becomes 001. A number of six characters gives an
  // empty text, which also shows that the 2024001 left in the variable is overwritten.
  TFastegjController::NumerVidkomandiUpphafsAlagningar(u"2024007", text);
  EXPECT_EQ(text, u"2024001");
  TFastegjController::NumerVidkomandiUpphafsAlagningar(u"202401", text);
  EXPECT_EQ(text, u"");
}

TEST_F(PropertyTaxImport, EachFileVariationGivesItsListsAndWarnings) {
  const struct {
    const char* name;
    std::function<void(PropertyTaxFiles&)> change;
    std::vector<const char16_t*> warnings;  // parts of the warnings, in order
    std::function<void(const TFastegjController&)> check;
  } cases[] = {
      {"only header lines",
       [](PropertyTaxFiles& files) {
         // Keeps the header alone; a list without even that line raises, as the malformed cases
         // show.
         for (TCsvStringList* list : {&files.gjoldteg, &files.g, &files.f, &files.gbr, &files.d})
           list->Lines.resize(1);
       },
       {},
       [](const TFastegjController& c) {
         EXPECT_TRUE(c.gList->empty() && c.dList->empty() && c.gbrList->empty());
         EXPECT_TRUE(c.gList_Summur->empty() && c.fList->empty() && c.gjoldtegList->empty());
       }},
      {"header names in upper case, empty lines after the last row",
       [](PropertyTaxFiles& files) {
         // Column names match whatever their case. Blank lines, also one of spaces only, are
         // dropped at the end of a file but raise when a data row follows them.
         files.g.Lines[0] = u"G_BCODE;G_FNR;G_ENR;G_KT;G_TGCODE;G_IHG;G_AFS;G_TEG;g_tas";
         files.d.Lines.insert(files.d.Lines.end(), {u"", u"  "});
       },
       {},
       [](const TFastegjController& c) { EXPECT_EQ(c.dList->size(), 3u); }},
      {"a payer of eight digits stays as it is, an empty amount is 0",
       [](PropertyTaxFiles& files) {
         // Nine characters would gain a leading zero, eight do not. The empty field is g_afs, an
         // amount, so it reads as 0.
         files.g.Lines[2] = u"2024001;F200;01;20020020;11010010;20000;;A;B";
       },
       {},
       [](const TFastegjController& c) {
         EXPECT_EQ(c.gList->back().g_kt, u"20020020");
         EXPECT_EQ(c.gList->back().g_afs, 0);
       }},
      {"Summa without Fjoldi is a data row",
       [](PropertyTaxFiles& files) {
         // A totals row needs both words. This one has 02 in place of Fjoldi, so its 10 joins the
         // charges: 30000 - 1000 + 20000 + 10 = 49010. That is 10 off both g's own totals row and
         // the due dates, hence two warnings.
         files.g.Lines.insert(files.g.Lines.begin() + 3, u"2024001;Summa;02;;;10;0;;");
       },
       {u"taflan g.\n Nettó uphæð allrar álagningar er: 49.010 en samtals línurnar í töflunni "
        u"eru að upphæð: 49.000. Mismunur: 10",
        u"Samtals álagning (tafla g) er 49.010 en samtals gjalddagar (tafla d) er: 49.000. "
        u"Mismunur: 10"},
       [](const TFastegjController& c) { EXPECT_EQ(c.gList->size(), 3u); }},
      {"a difference of 0.99 is silent",
       [](PropertyTaxFiles& files) {
         // The due dates sum to 49000, so this total is 0.99 away, just under the 1.00 that warns
         // in the next case.
         files.d.Lines[4] = u"2024001;Summa;Fjoldi;;;;0;0;;;49000.99";
       },
       {},
       nullptr},
      {"a difference of 1.00 warns",
       [](PropertyTaxFiles& files) { files.d.Lines[4] = u"2024001;Summa;Fjoldi;;;;0;0;;;49001"; },
       {u"taflan d.\n Heildarupphæð allra gjalddaga er: 49.000 en samtals línan í töflunni er: "
        u"49.001. Mismunur: -1"},
       nullptr},
      {"two assessment numbers warn once",
       [](PropertyTaxFiles& files) {
         // Both g and d now hold a number other than 2024001, yet one warning comes, and it names
         // the number from d. The amounts are unchanged, so no sum warning joins it.
         files.g.Lines[2] = u"2024002;F200;01;2002002009;11010010;20000;0;A;B";
         files.d.Lines[3] = u"2024003;F200;01;2002002009;20000;R1;1;1;01.03.2024;31.03.2024;20000";
       },
       {u"númer \"2024001\" en síðar í gögnunum finnst færsla þar sem álagningarnúmerið er: "
        u"2024003"},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PropertyTaxMessages messages;
    TFastegjController controller(messages);
    PropertyTaxFiles files = SmallAssessment(u"2024001");
    c.change(files);
    Process(controller, files);
    // The count must match exactly before the loop indexes the warnings. A mismatch ends the whole
    // test, so the cases after it do not run.
    ASSERT_EQ(messages.warnings.size(), c.warnings.size());
    for (size_t i = 0; i < c.warnings.size(); ++i) {
      EXPECT_NE(messages.warnings[i].find(c.warnings[i]), String::npos)
          << ToUtf8(messages.warnings[i]);
    }
    if (c.check) c.check(controller);
  }
}

// A later assessment's payer changes are made consecutive per asset; the initial one's never.
TEST_F(PropertyTaxImport, PayerChangesOfALaterAssessmentAreMadeConsecutive) {
  // The rows arrive as A1, B2, A3, C4. For 2024002 A3 moves up behind A1, while B2 and C4 keep
  // their order; for 2024001 asset A stays split.
  const struct {
    const char* name;
    const char16_t* number;
    int32_t debugMode;
    std::vector<String> order;
    bool moved;
  } cases[] = {
      {"a later assessment", u"2024002", 1, {u"A1", u"A3", u"B2", u"C4"}, true},
      {"the initial assessment", u"2024001", 1, {u"A1", u"B2", u"A3", u"C4"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before Process runs. Both cases use 1, which leaves the assessment number as the
    // only difference between them.
    database->SetGeCtrlNumber(kDebugModeSwitch, c.debugMode);
    PropertyTaxFiles files = SmallAssessment(c.number);
    files.gbr.Lines.resize(1);
    // The sixth column of the finished row is gbr_inout: 1 for a payer who enters, -1 for one who
    // leaves, 0 for one unchanged. Each text starts with a semicolon because the number is put in
    // front of it.
    for (const char16_t* row : {u";A;01;1;100;1;100;;", u";B;01;2;100;0;100;;",
                                u";A;02;3;100;-1;100;;", u";C;01;4;100;0;100;;"}) {
      files.gbr.Lines.push_back(c.number + String(row));
    }
    PropertyTaxMessages messages;
    TFastegjController controller(messages);
    Process(controller, files);
    EXPECT_EQ(AssetOrder(controller), c.order);
    EXPECT_EQ(controller.fGbr_DefragPerformed, c.moved);
    EXPECT_EQ(messages.information.size(), c.moved ? 1u : 0u);
    EXPECT_FALSE(controller.CurrentlyLoadedAlagningIsManadarAlagning());
  }
}

// Each malformed file raises naming what it found, and no list keeps half a parse.
TEST_F(PropertyTaxImport, AMalformedFileRaisesAndLeavesEveryListEmpty) {
  // The line in a message counts the header as 1, so a fault put in Lines[2] is reported as lína
  // 3.
  const struct {
    const char* name;
    std::function<void(PropertyTaxFiles&)> change;
    const char16_t* raised;
  } cases[] = {
      {"a header with a missing column",
       [](PropertyTaxFiles& files) {
         // The header is checked name by name: without g_enr the third name found is g_kt. This
         // message gives the expected and the found name, not a file or line.
         files.g.Lines[0] = u"g_bcode;g_fnr;g_kt;g_tgcode;g_ihg;g_afs;g_teg;G_tas";
       },
       u"Villa í fyrirsagnarlínu CSV-skrár.\nBjóst við:\"G_ENR\" en fann \"g_kt\""},
      {"no header line",
       [](PropertyTaxFiles& files) { files.f.Lines.clear(); },
       u"Villa í skránni _f, lína 1, dálkur f_bcode: ógilt gildi \"\""},
      {"a short row",
       [](PropertyTaxFiles& files) { files.gbr.Lines[2] = u"2024001;F200;01;2002002009;100"; },
       u"Villa í skránni _gbr, lína 3, dálkur gbr_inout: ógilt gildi \"\""},
      {"an empty line before the last row",
       [](PropertyTaxFiles& files) { files.d.Lines.insert(files.d.Lines.begin() + 2, u""); },
       u"Villa í skránni _d, lína 3, dálkur d_bcode: ógilt gildi \"\""},
      {"an amount that is no number",
       [](PropertyTaxFiles& files) {
         // Amounts take a decimal point, as in 49000.99 above; thousands points with a decimal
         // comma are refused, though the warnings print 49.000.
         files.g.Lines[1] = u"2024001;F100;01;101010109;11010010;30.000,5;-1000;A;B";
       },
       u"Villa í skránni _g, lína 2, dálkur g_ihg: ógilt gildi \"30.000,5\""},
      {"an empty integer",
       [](PropertyTaxFiles& files) {
         files.d.Lines[1] = u"2024001;F100;01;101010109;29000;R1;;1;01.03.2024;31.03.2024;14500";
       },
       u"Villa í skránni _d, lína 2, dálkur d_fjgjd: ógilt gildi \"\""},
      {"an integer that is no integer",
       [](PropertyTaxFiles& files) {
         files.gbr.Lines[1] = u"2024001;F100;01;101010109;100;x;100;01.02.2020;";
       },
       u"Villa í skránni _gbr, lína 2, dálkur gbr_inout: ógilt gildi \"x\""},
      {"a date that is no calendar date",
       [](PropertyTaxFiles& files) {
         // The text has the right form but April has 30 days, so the date is checked against the
         // calendar too.
         files.d.Lines[2] = u"2024001;F100;01;101010109;29000;R1;2;2;31.04.2024;30.04.2024;14500";
       },
       u"Villa í skránni _d, lína 3, dálkur d_gd: ógilt gildi \"31.04.2024\""},
      {"an unreadable date",
       [](PropertyTaxFiles& files) {
         files.gbr.Lines[1] = u"2024001;F100;01;101010109;100;0;100;fyrsta feb;";
       },
       u"Villa í skránni _gbr, lína 2, dálkur gbr_kdagur: ógilt gildi \"fyrsta feb\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PropertyTaxMessages messages;
    TFastegjController controller(messages);
    // A good parse first fills the lists. Without it, the emptiness checked below would hold even
    // if a failed parse left old contents standing.
    Process(controller, SmallAssessment(u"2024001"));
    PropertyTaxFiles files = SmallAssessment(u"2024001");
    c.change(files);
    EXPECT_EQ(RaisedMessage([&] { Process(controller, files); }), c.raised);
    // All seven lists must be empty, also gjoldtegList, whose file is intact in each case: one bad
    // file clears the results of the others.
    for (const bool empty :
         {controller.gjoldtegList->empty(), controller.gList->empty(),
          controller.gList_Summur->empty(), controller.fList->empty(),
          controller.gbrList->empty(), controller.dList->empty(),
          controller.dList_Summur->empty()}) {
      EXPECT_TRUE(empty);
    }
  }
}

}  // namespace
}  // namespace brennic::test
