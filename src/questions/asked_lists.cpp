#include "questions/asked_lists.h"

namespace globequiz {

void create_asked_lists(AskedLists& a, const Catalogue& c) {
    a.flagasked = AskedList(c.flagtotal);
    a.shapenameasked = AskedList(c.shapetotal);
    a.landmarknameasked = AskedList(c.landmarktotal);
    a.landmarkcityasked = AskedList(c.landmarktotal);
    a.landmarkcountryasked = AskedList(c.landmarktotal);
    a.peoplebornasked = AskedList(c.persontotal);
    a.peoplecityasked = AskedList(c.persontotal);
    a.peoplecountryasked = AskedList(c.persontotal);
    a.capitalscountryasked = AskedList(c.capitalstotal);
    a.capitalsnameasked = AskedList(c.capitalstotal);
    a.coordcountriesasked = AskedList(c.coordtotal);
    a.coordcitiesasked = AskedList(c.coordtotal);
    a.citieslatitudeasked = AskedList(c.coordtotal);
    a.currencyasked = AskedList(c.currencytotal);
    a.currencycountryasked = AskedList(c.currencytotal);
    a.nationcontasked = AskedList(c.nationtotal);
    a.nationborasked = AskedList(c.nationtotal);
    a.olympiccitynameasked = AskedList(c.olympiccitytotal);
    a.olympiccountrynameasked = AskedList(c.olympiccitytotal);
    a.worldcupasked = AskedList(c.worldcuptotal);
    for (AskedList AskedLists::*alliance : kAllianceAsked)
        a.*alliance = AskedList(c.allytotal);
    a.studydescriptionasked = AskedList(c.studytotal);
    a.studynameasked = AskedList(c.studytotal);
    a.randomasked = AskedList(c.randomtotal);
    a.randomwhatasked = AskedList(c.randomwhattotal);
    a.randommanyasked = AskedList(c.randommanytotal);
    a.randomgenasked = AskedList(c.randomgentotal);
}

}  // namespace globequiz
