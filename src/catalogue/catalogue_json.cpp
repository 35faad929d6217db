#include "catalogue/catalogue_json.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace globequiz {

namespace {

using Json = nlohmann::ordered_json;

// Members of one JSON object, in the order they are added.
class Members {
  public:
    explicit Members(Json& object) : object_(object) {}

    void number(std::string_view name, int value) { object_[std::string(name)] = value; }

    // Entries `from` to the end.
    void column(std::string_view name, const Column& values, std::size_t from = 1) {
        Json entries = Json::array();
        for (std::size_t k = from; k < values.size(); ++k)
            entries.push_back(values[k]);
        object_[std::string(name)] = std::move(entries);
    }

    template <std::size_t Cells>
    void rows(std::string_view name, const RowTable<Cells>& table) {
        Json entries = Json::array();
        for (std::size_t row = 1; row < table.size(); ++row)
            entries.push_back(Json(table[row]));
        object_[std::string(name)] = std::move(entries);
    }

  private:
    Json& object_;
};

// Each text the review form holds, handed on as it is met; totals hold none.
class Texts {
  public:
    explicit Texts(const std::function<void(std::string_view)>& each) : each_(each) {}

    void number(std::string_view, int) {}
    void column(std::string_view, const Column& values, std::size_t from = 1) {
        for (std::size_t k = from; k < values.size(); ++k)
            each_(values[k]);
    }
    template <std::size_t Cells>
    void rows(std::string_view, const RowTable<Cells>& table) {
        for (std::size_t row = 1; row < table.size(); ++row) {
            for (const std::string& cell : table[row])
                each_(cell);
        }
    }

  private:
    const std::function<void(std::string_view)>& each_;
};

template <class Writer>
void write_tables(Writer& w, const Catalogue& c) {
    w.number("flagtotal", c.flagtotal);
    w.number("shapetotal", c.shapetotal);
    w.number("landmarktotal", c.landmarktotal);
    w.number("persontotal", c.persontotal);
    w.number("capitalstotal", c.capitalstotal);
    w.number("currencytotal", c.currencytotal);
    w.number("coordtotal", c.coordtotal);
    w.number("nationtotal", c.nationtotal);
    w.number("worldcuptotal", c.worldcuptotal);
    w.number("olympiccitytotal", c.olympiccitytotal);
    w.number("olympiccountrytotal", c.olympiccountrytotal);
    w.number("allytotal", c.allytotal);
    w.number("studytotal", c.studytotal);
    w.number("randomtotal", c.randomtotal);
    w.number("randomwhattotal", c.randomwhattotal);
    w.number("randommanytotal", c.randommanytotal);
    w.number("randomgentotal", c.randomgentotal);
    w.number("homonymtotal", c.homonymtotal);
    w.number("alsorighttotal", c.alsorighttotal);
    w.number("regiontotal", c.regiontotal);

    w.column("flagname", c.flagname);
    w.column("shapename", c.shapename);
    w.column("landmarkname", c.landmarkname);
    w.column("landmarkcity", c.landmarkcity);
    w.column("landmarkcountry", c.landmarkcountry);
    w.column("landmarknamed", c.landmarknamed);
    w.column("personname", c.personname);
    w.column("personfamous", c.personfamous);
    w.column("personborn", c.personborn);
    w.column("personcity", c.personcity);
    w.column("personcountry", c.personcountry);
    w.column("capitalscountry", c.capitalscountry);
    w.column("capitalsname", c.capitalsname);
    w.column("currencycountry", c.currencycountry);
    w.column("currency", c.currency);
    w.column("coordlatitudes", c.coordlatitudes);
    w.column("coordlongitudes", c.coordlongitudes);
    w.column("coordcountries", c.coordcountries);
    w.column("coordcities", c.coordcities);
    w.column("coordcitiesx", c.coordcitiesx);

    w.rows("nation", c.nation);
    w.column("nationcont", c.nationcont);
    w.column("nationcontx", c.nationcontx);
    w.column("regioncountry", c.regioncountry);
    w.column("region", c.region);
    w.rows("worldcup", c.worldcup);
    w.column("olympicdate", c.olympicdate);
    w.column("olympiccityname", c.olympiccityname);
    w.column("olympiccountryname", c.olympiccountryname);
    w.column("allyname", c.allyname);
    w.column("allyopec", c.allyopec);
    w.column("allynato", c.allynato);
    w.column("allyperun", c.allyperun);
    w.column("allyeu", c.allyeu);
    w.column("allyarab", c.allyarab);
    w.column("allyasean", c.allyasean);
    w.column("allygoe", c.allygoe);
    w.column("studyname", c.studyname);
    w.column("studydescription", c.studydescription);
    w.rows("random", c.random);
    w.rows("randomwhat", c.randomwhat);
    w.rows("randommany", c.randommany);
    w.rows("randomgen", c.randomgen);
    w.rows("planets", c.planets);
    w.column("roman1000", c.roman1000, 0);
    w.column("roman100", c.roman100, 0);
    w.column("roman10", c.roman10, 0);
    w.column("roman1", c.roman1, 0);
    w.column("homonymcity", c.homonymcity);
    w.column("homonymcountry", c.homonymcountry);
    w.column("alsorightcolumn", c.alsorightcolumn);
    w.column("alsorightrow", c.alsorightrow);
    w.column("alsorightanswer", c.alsorightanswer);
}

void write_provenance(Members& w, const ContentProvenance& p) {
    w.column("flagcode", p.flagcode);
    w.column("shapecode", p.shapecode);
    w.column("landmarksource", p.landmarksource);
    w.column("personsource", p.personsource);
    w.column("coordgeonameid", p.coordgeonameid);
    w.column("worldcupsource", p.worldcupsource);
    w.column("olympicsource", p.olympicsource);
    w.column("studysource", p.studysource);
    w.column("randomsource", p.randomsource);
    w.column("randomwhatsource", p.randomwhatsource);
    w.column("randommanysource", p.randommanysource);
    w.column("randomgensource", p.randomgensource);
    w.column("planetsource", p.planetsource);
}

// Two spaces an indent, one entry a line; a text that is not valid UTF-8 (which the loader
// never lets through) shows U+FFFD where its bad bytes were.
std::string text_of(const Json& object) {
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string catalogue_to_json(const Catalogue& catalogue) {
    Json root = Json::object();
    Members members(root);
    write_tables(members, catalogue);
    return text_of(root);
}

void for_each_catalogue_text(const Catalogue& catalogue,
                             const std::function<void(std::string_view)>& each) {
    Texts texts(each);
    write_tables(texts, catalogue);
}

std::string catalogue_to_json(const Catalogue& catalogue, const ContentProvenance& provenance) {
    Json root = Json::object();
    Members members(root);
    write_tables(members, catalogue);
    Json nested = Json::object();
    Members nested_members(nested);
    write_provenance(nested_members, provenance);
    root["provenance"] = std::move(nested);
    return text_of(root);
}

}  // namespace globequiz
