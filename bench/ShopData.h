#pragma once
// A generated shop for the list benchmarks: a data folder made as a new
// shop's is (kb-newdata), filled with the customers (records and index), quotes, jobs in
// production, one customer's long job history, three ledgers, supplier
// papers and media of kShopLists at scale 1 (n) or 2 (2n). Made once per
// scale in a run and removed when the run ends.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "helper/ShopLists.h"
#include "platform/runtime/Currency.h"
#include "records/materialRec.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/xCompany.h"
#include "records/xnJobRec.h"

namespace kb::bench {

class Shop {
public:
    // The shop of that scale, made on first use.
    static const Shop& at(int scale) {
        static std::map<int, std::unique_ptr<Shop>> shops;
        auto& s = shops[scale];
        if (!s) s.reset(new Shop(scale));
        return *s;
    }
    ~Shop() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    const std::filesystem::path& data() const { return data_; }
    std::filesystem::path file(const char* name) const { return data_ / name; }
    // Where the program keeps its settings while it runs on this shop.
    const std::filesystem::path& home() const { return home_; }

private:
    explicit Shop(int scale) {
        std::string tmpl = "/tmp/kbshopXXXXXX";
        root_ = ::mkdtemp(tmpl.data());
        data_ = root_ / "KBdata";
        home_ = root_ / "home";
        std::filesystem::create_directories(home_);
        const std::string newdata = std::string(KB_NEWDATA_PATH) + " " + data_.string() + " >/dev/null";
        if (std::system(newdata.c_str()) != 0) std::abort();
        const int k = scale;
        writeCustomers(50000 * k);
        writeJobIndex("quotesx", 100000 * k, false);
        writeJobIndex("jobfilex", 30000 * k, false);
        writeJobIndex("oldjobs/c1234x", 200000 * k, true);
        std::ofstream(data_ / "oldjobs" / "c1234", std::ios::binary);
        for (int c = 0; c < 3; ++c) writeLedger(kLedgerCustomer + c, 10000 * k);
        writeMaterials("Splrstock", 20000 * k, "Paper");
        writeMaterials("LFstock", 5000 * k, "Medium");
    }

    std::uint32_t next() { return seed_ = seed_ * 1103515245u + 12345u; }
    std::uint32_t below(std::uint32_t n) { return (next() >> 8) % n; }
    // A name of a few words, now and then with a letter beyond ASCII.
    std::string words(const char* kind, int i) {
        static const char* const w[] = {"Gloss", "Matte", "Satin", "Bond", "Cover", "Text", "Linen", "Kraft",
                                        "Recycled", "Premium", "Brochure", "Letterhead", "Flyer", "Poster"};
        std::string s = std::string(kind) + " " + w[below(14)] + " " + w[below(14)] + " " + std::to_string(i % 9973);
        if (i % 50 == 0) s += " caf\xc3\xa9";
        return s;
    }

    // The customer records and their index, as a shop keeps both.
    void writeCustomers(int n) {
        std::ofstream out(data_ / "customersx", std::ios::binary);
        std::ofstream records(data_ / "customers", std::ios::binary);
        static const char* const cities[] = {"Montreal", "Laval", "Qu\xc3\xa9" "bec", "Toronto", "Calgary", "Boston"};
        ncompanyRec c;
        for (int i = 0; i < n; ++i) {
            std::string name;
            for (int k = 0; k < 8; ++k) name += static_cast<char>((k == 0 ? 'A' : 'a') + below(26));
            c.set_company(0, name + " Printing");
            c.set_number(i + 2);
            c.set_city(0, cities[below(6)]);
            c.set_st(0, "QC");
            c.set_contact(0, "Contact " + std::to_string(i));
            c.set_phone(0, "555-" + std::to_string(1000 + i % 9000));
            const xCompany e = CustomerStore::indexEntry(c);
            out.write(reinterpret_cast<const char*>(e.data()), xCompany::kSize);
            records.write(reinterpret_cast<const char*>(c.data()), ncompanyRec::kSize);
        }
    }

    // Numbers ascending as saved; a history in the order its jobs were
    // invoiced (due dates ascending), quotes and jobs due on any day.
    void writeJobIndex(const char* name, int n, bool history) {
        std::ofstream out(data_ / name, std::ios::binary);
        xnJobRec r;
        for (int i = 0; i < n; ++i) {
            r.set_jobNumber(i + 1);
            r.set_companyName("Customer " + std::to_string(below(50000)));
            r.set_description(words("Job", i));
            r.set_poNumber(i % 4 ? std::to_string(below(100000)) : "PO-" + std::to_string(i % 977));
            r.set_inkSides(i % 3 ? "4/0 process" : "1/1 black");
            r.set_jobType(i % 40 ? "O" : "C");
            r.set_quantity(static_cast<std::int32_t>(250 * (1 + below(40))));
            r.set_priceCents(static_cast<std::int32_t>(below(5000000)));
            r.set_status(static_cast<std::int8_t>(below(10)));
            r.set_dueDate(history ? 3500000000u + static_cast<std::uint32_t>(i) * 900u : 3900000000u + below(31536000));
            out.write(reinterpret_cast<const char*>(r.data()), xnJobRec::kSize);
        }
    }

    // Invoices, each paid by the entry after it.
    void writeLedger(int customer, int n) {
        std::ofstream out(data_ / "accounts" / ("a" + std::to_string(customer)), std::ios::binary);
        nbillRec e;
        for (int i = 0; i < n; ++i) {
            const bool payment = i % 2 == 1;
            e.set_entryDate(3800000000u + static_cast<std::uint32_t>(i) * 3600u);
            e.set_invoiceNumber(payment ? 0 : 100000 + i);
            e.set_amount(Currency::fromCents(1000 + below(100000)));
            e.set_dueAmount(payment ? Currency() : e.amount());
            e.set_poNumber(std::to_string(below(100000)));
            e.set_status(payment ? "P" : "N");
            out.write(reinterpret_cast<const char*>(e.data()), nbillRec::kSize);
        }
    }

    void writeMaterials(const char* name, int n, const char* kind) {
        std::ofstream out(data_ / name, std::ios::binary);
        materialRec m;
        for (int i = 0; i < n; ++i) {
            m.set_stockNum("STK-" + std::to_string(i * 7919 % 100000));
            m.set_desc(words(kind, i));
            m.set_supplier(i % 2 ? "AB" : "CD");
            m.set_parentWidth(Currency::fromCents(1700 + 100 * below(48)));
            m.set_parentLength(Currency::fromCents(2200 + 100 * below(50)));
            m.set_mediaKind(i % 3 == 0 ? 2 : 1);
            m.set_price(0, Currency::fromCents(1000 + below(30000)));
            m.set_price(1, Currency::fromCents(900 + below(30000)));
            m.set_sheetsAvail(static_cast<std::int32_t>(below(500)));
            out.write(reinterpret_cast<const char*>(m.data()), materialRec::kSize);
        }
    }

    std::filesystem::path root_, data_, home_;
    std::uint32_t seed_ = 12345;
};

} // namespace kb::bench
