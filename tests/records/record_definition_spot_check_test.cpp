// Three whole classes, written out by hand here and compared with the data: name, table,
// filler, binding class, leading group, every field in order and the end marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"

namespace brennic {
namespace {

// Compares a few complete definitions with copies typed out in this file, which catches a wrong
// name or order that mere totals would miss. Each WholeClass keeps its own fields as one
// comma-separated text; Split cuts it up, and the test puts the six standard fields in front
// before comparing the whole list. The pieces are views into the text passed in, which must
// outlive them; the string literals used here do.
std::vector<std::u16string_view> Split(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  // The separator is a comma and one space, hence the step of 2. In "Key, Number, Comment,
  // FloatNumber" the first comma is at 3, so the next name starts at 5.
  for (size_t comma; (comma = text.find(u", ", start)) != text.npos; start = comma + 2) {
    parts.push_back(text.substr(start, comma - start));
  }
  // The last name has no separator after it. A text without a separator comes back whole, and an
  // empty one gives a single empty name.
  parts.push_back(text.substr(start));
  return parts;
}

// The expected form of one class. The test takes the standard leading group, a single binding
// class without data files and an end marker for granted, so a class that differs in these does
// not fit here.
struct WholeClass {
  const char16_t* name;
  const char16_t* table;
  int32_t filler;
  const char16_t* boundBy;
  const char16_t* fields;  // after the standard group
};

// Adjacent literals are joined without anything between them, so each line of a field list but the
// last must end in a comma and a space. Without them the names on both sides would merge into one.
const WholeClass kClasses[] = {
    {u"GLAccountObject", u"GLACCNTS", 262, u"_TTableGLAccount",
     u"Number, Name, SubName, Group, AccountType, TaxCode, RSKCode, ReverseAccount, "
     u"LedgerClosed, OpeningAccount, DirectPosting, DebCredProposal, AutoAllocate, "
     u"UseCurrency, CurrencyFixed, CurrencyCode, CurrencyAdjusted, Dim1, Dim1AllowPosting, "
     u"Dim2, Dim2AllowPosting, Dim3, Dim3AllowPosting, Reference, RefAllowPosting, SubGroup, "
     u"SumReference, OnBalanceSheet, NewPageOnBS, BoldTxtOnBS, ItalicTxtOnBS, "
     u"UnderlineTxtONBS, UnderlineNumberOnBS, LineSpaceOnBS, LeftMarginOnBS, BSRefNumber, "
     u"TxtBSName, BSSumType, OnBalanceDetail, NewPageOnBD, BoldTxtOnBD, ItalicTxtOnBD, "
     u"UnderlineTxtONBD, UnderlineNumberOnBD, LineSpaceOnBD, LeftMarginOnBD, BDRefNumber, "
     u"TxtBDName, BDSumType, TxtBSSubName, TxtBDSubName, InputQuantity, InputNumberOfQuantity, "
     u"QuantityUnitCode, RSK408Code, GLJournalVATChanges, AccountSymbol, PjProjectConnected, "
     u"PjItemCode, PjPhaseId, PjTaskId, KeepBalanceDetailOnSamePage, NOTUSED_FundCode, "
     u"NOTUSED_FundAllowPosting, GLSveitGFSCode, OrriAccount, UseOrriLink, OnDashBoardReport, "
     u"ShowZeroLine"},
    {u"UserObject", u"USERS", 2488, u"_TBaseTableUsers",
     u"UserId, Password, Name, LastCompany, MainFormBoundsLeft, MainFormBoundsTop, "
     u"MainFormBoundsWidth, MainFormBoundsHeight, WindowState, UserDirectory, SystemMenuId, "
     u"LastMenuFileName, Closed, Employee, HasAdminRights, SystemMenuIdChanged, "
     u"NotifyOnEDIORDERS, NotifyOnEDICUSRES, LanguageCode, MD5String, LockedSalesperson, "
     u"NoSystemMenuRights, NoInfoTreeRights, NoCostPriceInfoRights, Dim1, UsesTimeClockFromVQ, "
     u"ShowWelcomeScreen, DefaultCompany, SPSODiscPersClosed, SPSOUnitPriceClosed, "
     u"SPSOPriceGroupClosed, HasASPServiceRights, SPSOVATChangeClosed, AllwaysUseUserMail, "
     u"EmailAddress, SMTPHost, POPHost, EmailUserName, EmailPassword, ShortName, "
     u"MouseSelectCell, SOAllowedToChangeMargin, HideToolButtonCaption, "
     u"INItemQualityControlUser, TimeClockRightsToChange, PjTimeJournalsScope, "
     u"PjCostJournalsScope, INCanUnitChangeItems, IsAccountantLogin, UserType, "
     u"DisableCompanyImport, DisableCompanyExport, SPAAuthentication, SMTPSecureType, "
     u"SMTPPort, SMTPUsername, SMTPPassword, APConfirmNoInvoiceChange, "
     u"GLOnlyEmployeeDim1Trans, DisableSupporterAccess, CC, BCC, UserRoles, SpecialRights, "
     u"UserExternalId, HashedPassword, HashedPasswordSalt, ExternalCredentialsExpireDate, "
     u"EncryptedEmailPassword, EncryptedSMTPPassword, SMTPSSLVersion, ReadOnlyRights, "
     u"DisableVqPosAccess, HideLoginWindowQuotes, AdvancedDiscountManage, "
     u"ClosevqOnRDCDicconnect, MustChangePassword, InALLOWEDAdjustmentJournal, "
     u"ColumnOrderChangeNotAllowed, CanExecuteTasksInVQ, EmailAuthType, EmailSenderName"},
    {u"GeControlNumbersObject", u"GECTRLN", 22, u"_TBaseTableGeControlNumbers",
     u"Key, Number, Comment, FloatNumber"},
};

TEST(RecordDefinitionSpotCheck, WholeClassesMatchTheirHandWrittenForm) {
  for (const WholeClass& c : kClasses) {
    // Narrows the name one character at a time, which is enough for the plain ASCII names in the
    // table.
    SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
    const RecordDefinition* definition = FindRecordDefinition(c.name);
    // A failed ASSERT leaves the test function, so the classes after this one are not compared in
    // that run.
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(PhysicalTableName(*definition), c.table);
    EXPECT_EQ(FillerSize(*definition), c.filler);
    // Guards the reads of element 0 below.
    ASSERT_EQ(definition->boundBy.size(), 1u);
    EXPECT_EQ(definition->boundBy[0].className, c.boundBy);
    EXPECT_TRUE(definition->boundBy[0].files.empty());
    EXPECT_EQ(definition->leadingGroup, LeadingGroup::kStandard);
    EXPECT_TRUE(definition->hasEndMarker);

    // The standard group in its stored order; it comes before the class's own fields, so
    // GeControlNumbersObject has 6 + 4 = 10 in all.
    std::vector<String> expected = {u"RecordId",      u"FixedFiller",    u"RecordCreator",
                                    u"RecordCreated", u"RecordModifier", u"RecordModified"};
    for (std::u16string_view field : Split(c.fields)) expected.emplace_back(field);
    // One comparison of the full lists finds a missing, extra, renamed or misplaced field. The end
    // marker is not among them and is checked by its flag above.
    EXPECT_EQ(std::vector<String>(definition->fields.begin(), definition->fields.end()), expected);
  }
}

}  // namespace
}  // namespace brennic
