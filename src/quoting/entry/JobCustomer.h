#pragma once
// Which customer an entry window shows a job with. Only the roads on which
// the estimator has just chosen a customer for the job (a new estimate, the
// window's "Customer :") give the job the current customer; every other road
// shows the job with its own customer, whatever customer another window
// loaded meanwhile.

namespace kb {

class AppState;

// The job takes the current customer: its number and company name.
void giveJobCurrentCustomer(AppState& app);

// Makes the job's own customer the current one, loading it by number when
// another customer is loaded. True when the current customer is now the
// job's; false (the current customer unchanged) when no customer carries
// the job's number.
bool loadJobsOwnCustomer(AppState& app);

} // namespace kb
