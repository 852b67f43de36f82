// Registers the small general tables of the company: budgets, rounding rules, letter templates,
// input scratch rows, department ratios, references, stamp types, messages, translations, line
// links, terms, the equal-pay analysis, opening-balance lines, shares, locations, tax form 2.01,
// account links and the company's action templates.
#pragma once

namespace brennic {

void RegisterSmallGeneralTableClasses();

}  // namespace brennic
