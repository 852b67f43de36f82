// Included in the body of TvqDefaultDatabase: excise, alcohol, hotel-stay, deposit and recycling
// fees of items from the customs tariff (companydb/trade/item_fees.cpp, item_recycling_fees.cpp).
// The customs and customer tables are read through the database's shared lookup tables; only
// the items table is moved (by ItemCodeExists). Dates are packed.

// A link row exempts the customer for the customs code, or for its first four characters.
bool ARCustomNumberLinkExists(int32_t linkTableId, const String& arCustNumber,
                              const String& importCode);
// Extra fees are charged under control number 25736 ("INITEMEXTRAFEE") when both codes are
// given and no link exempts the customer.
bool CreateExtraFeeForInItemCode(int32_t linkTableId, const String& arCustNumber,
                                 const String& importCode, const String& extraFeeItemCode);
// False only for a customer whose fee permit is valid on the invoice date.
bool ExtraFeeForCustomer(const String& customerNumber, int32_t invoiceDate);
// The fee of one unit of the item (0 when none); fills the fee detail text.
double InExtraFeeAmount(const String& itemCode, const String& customerNumber, int32_t compareDate);
double INAlcoholTaxAmount(const String& itemCode);
double INDepositTaxAmount(const String& itemCode);
bool ItemCodeHasExtraFee(const String& itemCode);
bool HasInExtraFee(const String& itemCode, const String& tollGjoldCode);
String InExtraFeeDetailInfo(const String& itemCode);
// The paper and plastic recycling fees of a line (later "BV"/"BX" rows override earlier ones).
void InExtraRecyclingAmount(const String& itemCode, double quantity, double netWeight,
                            double& extraPaperAmount, double& extraPlasticAmount);
void InExtraRecyclingPaperAmount(const String& itemCode, double quantity, double netWeight,
                                 double& extraPaperAmount, double& extraPaperWeight);
void InExtraRecyclingPlasticAmount(const String& itemCode, double quantity, double netWeight,
                                   double& extraPlasticAmount, double& extraPlasticWeight);
// Writes the fee transaction of a fabricated item's inventory transaction and answers the fee per
// unit; nothing is written for a zero fee. Raises EvqDatabaseError 10033 on the items table's
// ExtraFeeItemCode field for an unknown fee item and for a failed write.
double CreateExtraFeeBOMFabricateItemsInTrans(int32_t originalINTransRecordId,
                                              int32_t fSequenceNumber,
                                              const String& extraFeeItemCode);
