// Included in the body of TvqDefaultDatabase: turning CRM prospects into customers or vendors,
// deleting them, the CRM samples and the attribute values (companydb/trade/crm_lead_conversion.cpp,
// companydb/trade/crm_samples.cpp).

// Raise before anything is written when the customer exists or the prospect does not.
void MakeCRProspectARCustomer(const String& number, bool makeAsMember);
void MakeCRProspectAPVendor(const String& number);
// Supporters are not made from prospects: nothing changes.
void MakeCRProspectDOSupporter(const String& number);
// The prospect with its contacts and its person-register row; nothing when there is none.
void DeleteCRProspect(const String& number);

// The sample head's RecordId; 0 when the collection is null or empty.
int32_t MakeCRMSample(const TSampleCollection* sampleCollection);
// One action-log row per prospect or customer of the collection, all with one time stamp.
void CreateSampleLog(const TSampleCollection& sampleCollection, bool isEMail, const String& detail);
void DeleteCRSampleLine(int32_t memberType, const String& member, TvqDatabase& yourDatabase);
void DeleteCRAttribute(int32_t recordId);
void DeleteCRAttributeLink(int32_t crmLinkType, const String& crmNumber, TvqDatabase& yourDatabase);

// The value field of the attribute input type on the table's current row; raise outside 0..3.
void CRAttributePossibleValueSetValue(TvqTable& table, int32_t crAttributeInputType,
                                      const Variant& value);
Variant CRAttributePossibleValueGetValue(TvqTable& table, int32_t crAttributeInputType);
