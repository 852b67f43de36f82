// Registers the receivables tables of workplaces and member counts and of the documents about a
// customer's open items (collections, statements, interest notes and giros).
#pragma once

namespace brennic {

void RegisterARDocumentTableClasses();

}  // namespace brennic
