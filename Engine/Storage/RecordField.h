#pragma once

#include <string_view>
#include <tuple>

namespace Quillbarrow::Engine {

// One declared member of a saved record: its JSON name and where it lives in the struct.
template <class Owner, class Member>
struct RecordField {
    std::string_view name;
    Member Owner::*member;
};

// A record is a struct whose fields were declared with QB_RECORD.
template <class T>
concept JsonRecord = requires(const T* record) {
    QbRecordFields(record);
};

}  // namespace Quillbarrow::Engine

// Declares the saved fields of a plain struct, in the order they are written:
//   struct PlayerDataModel { int MenuCoin; int Gem; };
//   QB_RECORD(PlayerDataModel, MenuCoin, Gem)
// Use it at namespace scope, in the namespace of the struct (or of its enclosing class for a
// nested struct), so that JsonRecords finds the field list by argument-dependent lookup.
#define QB_RECORD(Type, ...)                                         \
    [[maybe_unused]] inline auto QbRecordFields(const Type*) {       \
        return std::make_tuple(QB_RECORD_FIELDS(Type, __VA_ARGS__)); \
    }

// Implementation: a preprocessor loop that turns each field name into a RecordField.
#define QB_RECORD_FIELDS(Type, ...) \
    __VA_OPT__(QB_RECORD_EXPAND(QB_RECORD_FIELDS_STEP(Type, __VA_ARGS__)))
#define QB_RECORD_FIELDS_STEP(Type, field, ...)                      \
    ::Quillbarrow::Engine::RecordField<Type, decltype(Type::field)>{ \
        #field,                                                      \
        &Type::field} __VA_OPT__(, QB_RECORD_FIELDS_AGAIN QB_RECORD_PARENS(Type, __VA_ARGS__))
#define QB_RECORD_FIELDS_AGAIN() QB_RECORD_FIELDS_STEP
#define QB_RECORD_PARENS ()
#define QB_RECORD_EXPAND(...) QB_RECORD_EXPAND3(QB_RECORD_EXPAND3(QB_RECORD_EXPAND3(__VA_ARGS__)))
#define QB_RECORD_EXPAND3(...) QB_RECORD_EXPAND2(QB_RECORD_EXPAND2(QB_RECORD_EXPAND2(__VA_ARGS__)))
#define QB_RECORD_EXPAND2(...) QB_RECORD_EXPAND1(QB_RECORD_EXPAND1(QB_RECORD_EXPAND1(__VA_ARGS__)))
#define QB_RECORD_EXPAND1(...) __VA_ARGS__
