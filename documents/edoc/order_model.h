// The system's own order model, shaped after the UBL 2 Order: only the classes and properties
// that an order read from UBL fills. Every object owns what it holds; the parts an object is
// made with are values, those the mapper adds are null until it sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

struct TIdentifier {
  String SchemaAgencyId, SchemeAgencyName, SchemeDataURI, SchemeID, SchemeName, SchemeURI,
      SchemeVersionID, Value;
};

struct TCode {
  String LanguageID, ListAgencyID, ListAgencyName, ListID, ListName, ListSchemeURI, ListURI,
      ListVersionID, Name, Value;
};
struct TCurrencyCode : TCode {};
struct TCountryIdentificationCode : TCode {};

struct TAmount {
  String CurrencyId;
  int32_t DecimalPlaced = 0;
  double Value = 0;
};

struct TQuantity {
  String UnitCode;
  double Value = 0;
};

struct TCountry {
  TCountryIdentificationCode IdentificationCode;
  String Name;
};

struct TAddress {
  String CityName;
  TCountry Country;
  String PostalZone;
  String StreetName;
};

struct TParty {
  std::vector<TIdentifier> PartyIdentificationList;
  std::vector<String> PartyNameList;
  String PersonFirstName;
  TAddress PostalAddress;
};

struct TSupplierParty {
  TParty Party;
};

struct TCustomerParty {
  TParty Party;
};

struct TItemIdentification {
  TIdentifier ID;
};

struct TItem {
  std::vector<String> DescriptionList;
  String Name;
  TItemIdentification SellersItemIdentification;
  TItemIdentification StandardItemIdentification;
};

struct TPrice {
  TQuantity BaseQuantity;
  TAmount PriceAmount;
};

struct TLineItem {
  String AccountingCost;
  TCode AccountingCostCode;
  TIdentifier ID;
  TItem Item;
  TAmount LineExtensionAmount;
  TPrice Price;
  TQuantity Quantity;
  TAmount TotalTaxAmount;
};

struct TBDOCOrderLine {
  TLineItem LineItem;
  String Note;
};

struct TBDOCOrder {
  TCustomerParty BuyerCustomerParty;
  std::unique_ptr<TIdentifier> CustomizationID;
  std::unique_ptr<TCurrencyCode> DocumentCurrencyCode;
  std::unique_ptr<TIdentifier> ID;
  TDateTime IssueDateTime = 0;
  std::vector<String> NoteList;
  std::vector<TBDOCOrderLine> OrderLineList;
  TSupplierParty SellerSupplierParty;
  std::unique_ptr<TIdentifier> UBLVersionID;
};

}  // namespace brennic
