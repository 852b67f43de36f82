// Who owns what in an invoice: a replaced line is freed, an item of another collection moves, and
// a member handed back to the invoice that holds it changes nothing (run under AddressSanitizer,
// a freed object kept would show here).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/list_error.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"
#include "tables/so/valueobjects/invoice.h"

namespace brennic {
namespace {

// A line that tells when it is freed.
class WatchedLine : public TvqInvoiceLine {
 public:
  // Holds a reference to the caller's flag, which must outlive the line because the destructor
  // writes through it.
  explicit WatchedLine(bool& freed) : fFreed(freed) {}
  ~WatchedLine() override { fFreed = true; }

 private:
  bool& fFreed;
};

// The collection creates and owns the line; the reference is good only while the line stays in it.
TvqInvoiceLine& AddLine(TvqInvoice& invoice, const char16_t* code) {
  TvqInvoiceLine& line = invoice.GetLines()->Add();
  line.ItemCode = code;
  return line;
}

// Reads in index order, so one vector comparison checks which lines are held, how many and in what
// order.
std::vector<String> ItemCodes(const TvqInvoice& invoice) {
  std::vector<String> codes;
  for (int i = 0; i < invoice.LineCount(); ++i) codes.push_back(invoice.GetLine(i)->ItemCode);
  return codes;
}

TEST(InvoiceOwnership, SetLineFreesTheReplacedLineAndKeepsTheOrder) {
  TvqInvoice invoice;
  bool aFreed = false;
  AddLine(invoice, u"A");
  AddLine(invoice, u"B");
  // Add() makes plain lines, so the watched one has to be put in by a first replacement. It
  // carries the same code A, leaving the list looking as before.
  auto a = std::make_unique<WatchedLine>(aFreed);
  a->ItemCode = u"A";
  invoice.SetLine(0, std::move(a));
  // The first replacement frees the plain line, not the watched one just handed over.
  ASSERT_FALSE(aFreed);

  auto l = std::make_unique<TvqInvoiceLine>();
  l->ItemCode = u"L";
  // Now the watched line is the one replaced and must be freed at once, not when the invoice goes.
  invoice.SetLine(0, std::move(l));
  EXPECT_TRUE(aFreed);
  EXPECT_EQ(ItemCodes(invoice), (std::vector<String>{u"L", u"B"}));
  // The new line must also know its collection, as it was created outside any.
  EXPECT_EQ(invoice.GetLine(0)->Collection(), invoice.GetLines());

  // Deleting frees the line and moves the ones behind it up.
  invoice.GetLines()->Delete(0);
  EXPECT_EQ(ItemCodes(invoice), (std::vector<String>{u"B"}));
}

TEST(InvoiceOwnership, ALineOfAnotherInvoiceMovesOver) {
  TvqInvoice from, to;
  AddLine(from, u"X");
  AddLine(from, u"Y");
  AddLine(to, u"T");
  // The pointer still belongs to the other invoice. The setter has to take the line out of that
  // collection as it puts it in this one, or both would own it and free it twice. Y moves up in
  // the first invoice, and X takes the place of T in the second.
  to.SetLine(0, static_cast<IvqInvoiceLine*>(from.GetLine(0)));
  EXPECT_EQ(ItemCodes(from), (std::vector<String>{u"Y"}));
  EXPECT_EQ(ItemCodes(to), (std::vector<String>{u"X"}));
  EXPECT_EQ(to.GetLine(0)->Collection(), to.GetLines());
}

TEST(InvoiceOwnership, HandingBackWhatTheInvoiceHoldsChangesNothing) {
  TvqInvoice invoice;
  AddLine(invoice, u"A");
  AddLine(invoice, u"B");
  invoice.GetPayments()->Add().Amount = 10;
  invoice.GetTaxes()->Add().TaxCode = u"S";
  TInvoiceSIInformation information;
  information.ArrivalAcceptedBy = u"ritari";
  invoice.SetInvoiceSIInformation(&information);
  // Stays valid through all the cases below, since none of them may replace this line.
  TvqInvoiceLine& line = *invoice.GetLine(0);
  // The first access makes the extension, so there is one to hand back later.
  line.InvoiceLineExtension().TheriakDoctor = u"D1";

  // Each entry passes the invoice something it already owns. Where a unique_ptr is built around
  // it, the object has two owners for a moment, and the setter must let go of one without
  // deleting. Freeing the old member before storing the new one would leave the invoice with a
  // freed object.
  const std::vector<std::pair<const char*, std::function<void()>>> handBacks = {
      {"line through the class", [&] {
         invoice.SetLine(0, std::unique_ptr<TvqInvoiceLine>(invoice.GetLine(0)));
       }},
      {"line through the face", [&] {
         invoice.SetLine(0, static_cast<IvqInvoiceLine*>(invoice.GetLine(0)));
       }},
      {"payment", [&] {
         invoice.SetPayment(0, std::unique_ptr<TvqInvoicePayment>(invoice.GetPayment(0)));
       }},
      {"tax", [&] { invoice.SetTax(0, static_cast<IvqInvoiceTax*>(invoice.GetTax(0))); }},
      {"lines", [&] {
         invoice.SetLines(std::unique_ptr<TInvoiceLineCollection>(invoice.GetLines()));
       }},
      {"payments", [&] { invoice.SetPayments(invoice.GetPayments()); }},
      {"taxes", [&] {
         invoice.SetTaxes(std::unique_ptr<TInvoiceTaxCollection>(invoice.GetTaxes()));
       }},
      {"information", [&] {
         // This setter stores a copy of what it is given, so here source and destination are the
         // same object; clearing the old one first would lose the data.
         invoice.SetInvoiceSIInformation(invoice.GetInvoiceSIInformation());
       }},
      {"line extension", [&] {
         line.SetInvoiceLineExtension(
             std::unique_ptr<SOExtendedLineValueObject>(&line.InvoiceLineExtension()));
       }},
  };
  // Everything is checked after every entry, not just the member handed back, and the trace names
  // the entry that did the damage.
  for (const auto& [name, handBack] : handBacks) {
    SCOPED_TRACE(name);
    handBack();
    EXPECT_EQ(ItemCodes(invoice), (std::vector<String>{u"A", u"B"}));
    EXPECT_EQ(invoice.GetPayment(0)->Amount, 10);
    EXPECT_EQ(invoice.GetTax(0)->TaxCode, u"S");
    ASSERT_NE(invoice.GetInvoiceSIInformation(), nullptr);
    EXPECT_EQ(invoice.GetInvoiceSIInformation()->ArrivalAcceptedBy, u"ritari");
    EXPECT_EQ(invoice.GetLine(0)->InvoiceLineExtension().TheriakDoctor, u"D1");
  }
}

TEST(InvoiceOwnership, AnItemHeldAtAnotherIndexOrNoItemIsRefused) {
  TvqInvoice invoice;
  AddLine(invoice, u"A");
  AddLine(invoice, u"B");
  try {
    // The invoice still owns this line while the temporary pointer holds it too. The refusal must
    // release the pointer before the exception leaves, or B would be freed while still in the
    // list; reading the codes at the end would then touch it.
    invoice.SetLine(0, std::unique_ptr<TvqInvoiceLine>(invoice.GetLine(1)));
    FAIL() << "a line held at another index was taken";
  } catch (const Exception& error) {
    // The index named is where the line already is, not the one asked for.
    EXPECT_EQ(error.Message(), u"Line is already held at index 1 of this collection");
  }
  // SetLine is overloaded for an owning pointer and a face pointer, and the typed empty values
  // pick one each.
  EXPECT_THROW(invoice.SetLine(0, std::unique_ptr<TvqInvoiceLine>()), Exception);
  EXPECT_THROW(invoice.SetLine(0, static_cast<IvqInvoiceLine*>(nullptr)), Exception);
  // The invoice has no payments, so index 0 is out of range: setting replaces an item and does not
  // append one.
  EXPECT_THROW(invoice.SetPayment(0, std::make_unique<TvqInvoicePayment>()), EListError);
  EXPECT_EQ(ItemCodes(invoice), (std::vector<String>{u"A", u"B"}));
}

TEST(InvoiceOwnership, SettingInformationKeepsACopyAndClearsTheText) {
  TvqInvoice invoice;
  // Text with no object behind it, to show below that clearing the information removes the text as
  // well.
  invoice.SetSIInformation(u"not json");
  TInvoiceSIInformation information;
  information.RequestingInstitution = u"H1";
  invoice.SetInvoiceSIInformation(&information);
  information.RequestingInstitution = u"H2";  // the caller's own, apart from the invoice's
  // A different address proves the copy, and H1 below shows that the caller's later change does
  // not reach it.
  ASSERT_NE(invoice.GetInvoiceSIInformation(), &information);
  EXPECT_EQ(invoice.GetInvoiceSIInformation()->RequestingInstitution, u"H1");
  // Null drops the object and empties the text; the earlier unparsed text must not come back.
  invoice.SetInvoiceSIInformation(nullptr);
  EXPECT_EQ(invoice.GetInvoiceSIInformation(), nullptr);
  EXPECT_EQ(invoice.SIInformation(), u"");
}

TEST(InvoiceInformation, TheTextFollowsTheObjectAlsoByName) {
  TvqInvoice invoice;
  const int byName = invoice.PropertyIndex(u"SIInformation");
  // The property is the last in the list, after the others such as the total amount.
  ASSERT_EQ(byName, invoice.PropertyCount() - 1);
  EXPECT_EQ(invoice.PropertyKindOf(byName), PropertyKind::kText);
  EXPECT_GE(invoice.PropertyIndex(u"TotalAmount"), 0);

  // Text that is not JSON gives no object and no error, and stays.
  invoice.SetProperty(byName, Variant::Str(u"{not json"));
  EXPECT_EQ(invoice.GetInvoiceSIInformation(), nullptr);
  EXPECT_EQ(invoice.GetProperty(byName).AsString(), u"{not json");

  TInvoiceSIInformation information;
  information.ArrivalAcceptedBy = u"ritari";
  const String json = ObjectToJsonString(information);
  // Setting by name parses the text, so valid JSON produces the object that the unreadable text
  // above did not.
  invoice.SetProperty(byName, Variant::Str(json));
  ASSERT_NE(invoice.GetInvoiceSIInformation(), nullptr);
  EXPECT_EQ(invoice.GetInvoiceSIInformation()->ArrivalAcceptedBy, u"ritari");

  // While the object is held, a read writes the text again from it.
  invoice.GetInvoiceSIInformation()->ArrivalAcceptedBy = u"læknir";
  // Setting the text directly does not replace the held object, and the next read overwrites it.
  invoice.SetSIInformation(u"stale");
  const String refreshed = invoice.GetProperty(byName).AsString();
  EXPECT_EQ(refreshed, ObjectToJsonString(*invoice.GetInvoiceSIInformation()));
  // The new text must differ from the first JSON because the name in the object was changed in
  // between.
  EXPECT_NE(refreshed, json);
}

}  // namespace
}  // namespace brennic
