/*
 * Builds a new order model from the getters of a received order. MapRowBDocs fills the head and
 * both parties itself and passes each source line to MapLine, which shortens item codes through
 * LastPart. Values are copied without being checked, apart from the issue date, which is converted
 * and can throw. The result shares nothing with the mapper, which keeps no state of its own.
 */
#include "documents/edoc/order_row_mapper.h"

#include "documents/edoc/document_dates.h"

namespace brennic {
namespace {

// Item codes of the system hold at most this many characters; longer ones keep their end.
constexpr size_t kItemIdLength = 20;

// A 23-character code loses its first three characters, while one of exactly 20 stays whole. The
// size test also keeps the unsigned subtraction from wrapping on shorter codes.
String LastPart(const String& text) {
  return text.size() <= kItemIdLength ? text : text.substr(text.size() - kItemIdLength);
}

// Sets only Value; the scheme fields stay empty. Empty text still yields an object, so a mapped
// order's identifiers are never null.
std::unique_ptr<TIdentifier> NewIdentifier(const String& value) {
  auto identifier = std::make_unique<TIdentifier>();
  identifier->Value = value;
  return identifier;
}

TBDOCOrderLine MapLine(const IvqBDocsOrderLine& source) {
  TBDOCOrderLine line;
  TLineItem& item = line.LineItem;
  item.ID.Value = source.GetLineId();
  line.Note = source.GetNote();
  item.Quantity.UnitCode = source.GetQuantityUnitCode();
  item.Quantity.Value = source.GetQuantity();
  item.LineExtensionAmount.Value = source.GetLineExtensionAmount();
  item.TotalTaxAmount.Value = source.GetTotalTaxAmount();
  item.AccountingCost = source.GetAccountingCost();
  item.AccountingCostCode.Value = source.GetAccountingCostCode();
  item.Price.PriceAmount.Value = source.GetPriceAmount();
  item.Price.BaseQuantity.Value = source.GetBaseQuantity();
  item.Price.BaseQuantity.UnitCode = source.GetBaseQuantityUnitCode();
  item.Item.Name = source.GetItemName();
  // The note is stored twice, as the line's note and as the item's single description, which is
  // present even when empty.
  item.Item.DescriptionList.push_back(source.GetNote());
  item.Item.SellersItemIdentification.ID.Value = LastPart(source.GetSellersItemId());
  item.Item.StandardItemIdentification.ID.Value = LastPart(source.GetStandardItemId());
  return line;
}

}  // namespace

std::unique_ptr<TBDOCOrder> TBDocOrderRowMapper::MapRowBDocs(const IvqBDocsOrder* intObj) const {
  if (!intObj) return nullptr;
  auto order = std::make_unique<TBDOCOrder>();
  order->ID = NewIdentifier(intObj->GetOrderId());
  order->UBLVersionID = NewIdentifier(intObj->GetUBLVersionId());
  order->CustomizationID = NewIdentifier(intObj->GetCustomizationId());
  order->IssueDateTime = DocumentDateToDateTime(intObj->GetIssueDate());
  order->DocumentCurrencyCode = std::make_unique<TCurrencyCode>();
  order->DocumentCurrencyCode->Value = intObj->GetDocumentCurrencyCode();
  order->NoteList.push_back(intObj->GetNote());
  // A missing party leaves its lists empty, so check their size before reading a first entry.
  if (const auto seller = intObj->GetSellerSupplierParty()) {
    TParty& party = order->SellerSupplierParty.Party;
    party.PartyIdentificationList.push_back(*NewIdentifier(seller->GetPartyId()));
    party.PartyNameList.push_back(seller->GetPartyName());
    party.PersonFirstName = seller->GetName();
  }
  if (const auto buyer = intObj->GetBuyerCustomerParty()) {
    TParty& party = order->BuyerCustomerParty.Party;
    party.PartyIdentificationList.push_back(*NewIdentifier(buyer->GetPartyId()));
    // The buyer's name list takes GetName, whereas the seller's takes GetPartyName and uses
    // GetName for the person. An address is copied for the buyer only.
    party.PartyNameList.push_back(buyer->GetName());
    party.PostalAddress.StreetName = buyer->GetStreetName();
    party.PostalAddress.CityName = buyer->GetCityName();
    party.PostalAddress.PostalZone = buyer->GetPostalZone();
    party.PostalAddress.Country.IdentificationCode.Value = buyer->GetCountryCode();
  }
  const int32_t lineCount = intObj->GetLineCount();
  for (int32_t i = 0; i < lineCount; ++i) {
    const auto line = intObj->GetLine(i);
    // A null line becomes a default one, so positions in OrderLineList match the source's indexes.
    order->OrderLineList.push_back(line ? MapLine(*line) : TBDOCOrderLine());
  }
  return order;
}

}  // namespace brennic
