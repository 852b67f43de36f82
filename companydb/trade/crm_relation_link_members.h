// Included in the body of TvqDefaultDatabase: the CRM relations between two persons, each a
// pair of person-link rows that name each other (companydb/trade/crm_relation_links.cpp).

// Makes the pair of rows, the forward one from fromNumber to toNumber with relationType and the
// reverse one with the two types swapped, each naming the other in RelationRecordId; nothing
// when the forward row exists already. One transaction.
void CreateCRMLinkRelation(int32_t fromPersonType, int32_t toPersonType, const String& fromNumber,
                           const String& toNumber, const String& reverseRelationType,
                           const String& relationType, double percentagePart);
// Sets the row's relation types and share, and its partner's with the types swapped; nothing
// for a missing row. A row whose partner is gone is deleted and committed, and then
// "Linkur týndur - munaðarlaus felldur" is raised.
void ChangeCRMLinkRelation(int32_t recordId, const String& relationFrom, const String& relationTo,
                           double percentagePart);
