// Included in the private part of TvqDefaultDatabase: the settlement dissolve behind
// ArSettleDissolve and APSettleDissolve (companydb/trade/settle_dissolve.cpp).

// Dissolves the settlement group in which the transaction recordId took part under settledId:
// every other transaction of the group gets back what the group had settled of it, and every
// settlement row of the group is deleted, in one transaction. The transaction recordId itself is
// left to the caller. Nothing when settledId is 0 or a dissolve runs already on this database.
void SettleDissolve(TvqTable& settlements, TvqTable& transactions, int32_t settledId,
                    int32_t recordId);
// Set while SettleDissolve runs, so that the posts it makes start no dissolve of their own.
bool fInSettleDissolve = false;
