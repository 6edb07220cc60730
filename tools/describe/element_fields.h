#pragma once

#include <string>

#include <zelplatform/datetime/date_time.h>
#include <zelplatform/guid/guid.h>
#include <zelplatform/xmlpp/xml_name.h>

#include "node.h"
#include "place.h"

namespace describe
{

/// Adds fields to a node, each with the line of the attribute that holds it in one element. Node and place must
/// outlive it.
class ElementFields
{
public:
    ElementFields(Node& node, const Place& place) : m_node(node), m_place(place) {}

    void add(const char* name, const char* label, const Value& value, const std::string& words,
             xmlpp::CXmlName attribute);

    /// A field that the words of the node tell already.
    void addDetail(const char* name, const char* label, const Value& value, const std::string& words,
                   xmlpp::CXmlName attribute);

    /// A text as it stands, "none" when it is empty.
    void addText(const char* name, const char* label, const std::string& text, xmlpp::CXmlName attribute);

    void addFlag(const char* name, const char* label, bool flag, const char* wordsOn, const char* wordsOff,
                 xmlpp::CXmlName attribute);

    /// A number that needs no words.
    void addNumber(const char* name, const char* label, const Value& number, xmlpp::CXmlName attribute);

    void addIdentifier(const char* name, const char* label, const guid::guid_t& id, xmlpp::CXmlName attribute);

    /// A moment in UTC.
    void addMoment(const char* name, const char* label, const datetime::CDateTime& moment, xmlpp::CXmlName attribute);

    /// A text that is hidden.
    void addSecret(const char* name, const char* label, const std::string& secret, xmlpp::CXmlName attribute);

    /// An address, hidden as a whole when it carries a password ("https://user:password@host").
    void addAddress(const char* name, const char* label, const std::string& address, xmlpp::CXmlName attribute);

private:
    Node& m_node;
    const Place& m_place;
};

} // namespace describe
