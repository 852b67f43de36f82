// The ship-to customer of a purchase-order head: its number brings the customer's name and
// address and clears the contact of the customer before.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "tables/purchase_order_fixture.h"

namespace brennic::test {
namespace po_order_head_ship_to {
namespace {

using POHeadShipTo = PurchaseOrderTest;

// Sets a ship-to number on an unsaved purchase-order head and checks the fields its rule fills. A
// customer is stored first through its own table class, then one head record is taken through a
// known and an unknown number in turn. In both cases the name and address follow the look-up and
// the old contact goes.
TEST_F(POHeadShipTo, AShipToNumberBringsTheCustomersAddressAndClearsTheContact) {
  {
    // Through the class, which stores the number as the look-up seeks it.
    std::unique_ptr<TvqTable> customers =
        database->Factory(FindTableClassById(IDTABLEARCUSTOMERS)->create);
    InsertRowInto(*customers, {{u"Number", Variant::Str(u"C1")},
                               {u"Name", Variant::Str(u"Viðtakandi hf.")},
                               {u"Address1", Variant::Str(u"Höfn 1")},
                               {u"Address2", Variant::Str(u"Hús 2")},
                               {u"Address3", Variant::Str(u"Hæð 3")},
                               {u"Address4", Variant::Str(u"Bil 4")},
                               {u"ZipCode", Variant::Str(u"101")},
                               {u"CountryCode", Variant::Str(u"IS")}});
  }
  // The order matters: the unknown C9 comes to a head still filled with the address of C1, so its
  // blanks show that the old address is cleared and not just left unset.
  const struct {
    const char* name;
    const char16_t* number;
    const char16_t *shipToName, *address1, *address2, *address3, *address4, *zip, *country;
  } cases[] = {
      {"a customer", u"C1", u"Viðtakandi hf.", u"Höfn 1", u"Hús 2", u"Hæð 3", u"Bil 4", u"101",
       u"IS"},
      {"no such customer leaves no address of the one before", u"C9", u"", u"", u"", u"", u"", u"",
       u""},
  };
  auto heads = Open<TTablePOHead>();
  heads->Insert();
  PurchaseOrderHeadObject& head = *heads->Obj();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The contact is set again in each round, as the round before emptied it. It goes in without
    // the change event, so that no rule of the contact fields has a part in the result.
    heads->AssignValueNoChangeEvent(head.ShipToContact(), Variant::Str(u"5"));
    heads->AssignValueNoChangeEvent(head.ShipToContactName(), Variant::Str(u"Jón"));
    // This assignment does raise the change event, and the look-up behind it does the work tested
    // here.
    head.ShipToNumber()->SetAsString(c.number);
    EXPECT_EQ(head.ShipToName()->GetAsString(), c.shipToName);
    EXPECT_EQ(head.ShipToAddress1()->GetAsString(), c.address1);
    EXPECT_EQ(head.ShipToAddress2()->GetAsString(), c.address2);
    EXPECT_EQ(head.ShipToAddress3()->GetAsString(), c.address3);
    EXPECT_EQ(head.ShipToAddress4()->GetAsString(), c.address4);
    EXPECT_EQ(head.ShipToZipCode()->GetAsString(), c.zip);
    EXPECT_EQ(head.ShipToCountryCode()->GetAsString(), c.country);
    EXPECT_EQ(head.ShipToContact()->GetAsString(), u"");
    EXPECT_EQ(head.ShipToContactName()->GetAsString(), u"");
  }
  // The record was only a place to run the rules, so it is dropped without a post.
  heads->Cancel();
}

}  // namespace
}  // namespace po_order_head_ship_to
}  // namespace brennic::test
