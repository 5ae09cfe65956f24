#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

/// The receipt for a place in a `plRoster`. The default value is no place.
enum class plTicket : std::uint64_t {};

/// An ordered list that may be changed while it is being walked. A walk visits what was listed when it began and is
/// still listed when its turn comes, which is what walking a copy would give, without the copy.
template <class T>
class plRoster {
public:
    struct End {};

    class Walk {
    public:
        explicit Walk(const plRoster& roster, std::size_t from = 0)
            : roster_(roster), index_(from), end_(roster.entries_.size())
        {
            ++roster_.walks_;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk()
        {
            --roster_.walks_;
            roster_.closeGaps();
        }

        T operator*() const { return roster_.entries_[index_].value; }
        void operator++() { ++index_; }
        bool operator!=(End)
        {
            while (index_ != end_ && (!roster_.entries_[index_].listed || roster_.entries_[index_].held))
                ++index_;
            return index_ != end_;
        }

    private:
        const plRoster& roster_;
        std::size_t index_ = 0;
        std::size_t end_;
    };

    Walk begin() const { return Walk(*this); }
    End end() const { return {}; }

    /// The values listed under tickets after `ticket`, in order, as a copy.
    std::vector<T> since(plTicket ticket) const
    {
        const auto first = std::partition_point(entries_.begin(), entries_.end(),
                                                [ticket](const Entry& entry) { return entry.ticket <= ticket; });
        std::vector<T> values;
        for (Walk walk(*this, static_cast<std::size_t>(first - entries_.begin())); walk != End{}; ++walk)
            values.push_back(*walk);
        return values;
    }

    /// The last ticket that `add` issued, or none.
    plTicket lastTicket() const { return plTicket{lastTicket_}; }

    std::size_t size() const { return entries_.size() - gaps_; }
    bool empty() const { return size() == 0; }

    plTicket add(T value) { return add(value, plTicket{++lastTicket_}); }

    /// Lists a value under a ticket that the caller issues, each greater than the last, so that one ticket can serve
    /// in several rosters.
    plTicket add(T value, plTicket ticket)
    {
        entries_.push_back({value, ticket, true});
        return ticket;
    }

    /// A held value keeps its place in the order, but walks pass it over until it is let go.
    void hold(plTicket ticket, bool held)
    {
        if (Entry* entry = find(ticket))
            entry->held = held;
    }

    /// A ticket that holds no place changes nothing.
    void remove(plTicket ticket)
    {
        Entry* entry = find(ticket);
        if (!entry)
            return;
        entry->listed = false;
        ++gaps_;
        closeGaps();
    }

private:
    struct Entry {
        T value;
        plTicket ticket;
        bool listed;
        bool held = false;
    };

    Entry* find(plTicket ticket)
    {
        const auto entry = std::partition_point(entries_.begin(), entries_.end(),
                                                [ticket](const Entry& other) { return other.ticket < ticket; });
        return entry != entries_.end() && entry->ticket == ticket && entry->listed ? &*entry : nullptr;
    }

    void closeGaps() const
    {
        // Waiting until a quarter is gone spreads the cost of shifting over many removals.
        if (gaps_ * 4 <= entries_.size() || walks_ != 0)
            return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listed; });
        gaps_ = 0;
    }

    mutable std::vector<Entry> entries_;
    mutable std::uint32_t gaps_ = 0;
    mutable std::uint32_t walks_ = 0;
    std::uint64_t lastTicket_ = 0;
};
