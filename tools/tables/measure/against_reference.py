"""Compares the committed holiday tables with lists of national days off kept by others.

The lists are Debian's python3-holidays, a rule library, and for China the npm package holiday-calendar, a table of
the State Council's notices; neither shares data with the generator. The rule library is older than some of our
years and lacks regions; its own mistakes count against us here, so read the figures with the listing of
differences (--differences) beside them. Sundays are left aside, as are days that the reference gives to a part of a
country only.
"""

import json
import re
import sys
from datetime import date
from pathlib import Path

import holidays

TABLES = Path(__file__).resolve().parents[1]
ASSETS = TABLES.parents[1] / "assets" / "Data" / "Xml" / "Holiday"
CHINESE_NOTICES = TABLES / "node_modules" / "holiday-calendar" / "data" / "CN"
YEARS = range(2014, 2026)
# Region code to the reference's class, where it has one.
REFERENCE = {
    "AR": "AR",
    "CN": "holiday-calendar", "AT": "AT", "AU": "AU", "BE": "BE", "BR": "BR", "CA": "CA", "CA-fr": "CA", "CH": "CH", "CL": "CL",
    "CO": "CO", "CZ": "CZ", "DE": "DE", "DK": "DK", "ES": "ES", "FI": "FI", "FR": "FRA", "GB": "GB", "GR": "GR",
    "HK": "HK", "HU": "HU", "IE": "IE", "IN": "IND", "IT": "IT", "JP": "JP", "MX": "MX", "NL": "NL", "NO": "NO",
    "NZ": "NZ", "PE": "PE", "PL": "PL", "PT": "PT", "PY": "PY", "RU": "RU", "SE": "SE", "SG": "SG", "SK": "SK",
    "UA": "UA", "US": "US",
}
# Ids that mark a worked day, not a day off.
WORKED = {("CN", 9), ("TW", 13), ("UA", 16)}
ROW = re.compile(r'<data year="(\d+)" month="(\d+)" day="(\d+)" id="(\d+)"/>')
# The reference gives these to parts of the country: "[Scotland]", "[Northern Ireland]".
PART_OF_COUNTRY = re.compile(r"\[(Scotland|Northern Ireland)\]")


def table_text(region, year):
    if year <= 2020:
        text = (ASSETS / f"Holiday_{year}.xml").read_text(encoding="utf-8")
        return text.split(f'locale="{region}"')[1].split("</HOLIDAY_DATA>")[0]
    return (ASSETS / str(year) / f"{region}_{year}.xml").read_text(encoding="utf-8")


def ours(region, worked=False):
    days = set()
    for year in YEARS:
        for y, m, d, ident in ROW.findall(table_text(region, year)):
            day = date(int(y), int(m), int(d))
            if day.year == year and int(ident) < 98 and ((region, int(ident)) in WORKED) == worked:
                days.add(day)
    return days


def chinese_notices(kind):
    days = {}
    for year in YEARS:
        for entry in json.loads((CHINESE_NOTICES / f"{year}.json").read_text(encoding="utf-8"))["dates"]:
            if entry["type"] == kind:
                days[date.fromisoformat(entry["date"])] = entry["name"]
    return days


def reference(region):
    if region == "CN":
        return chinese_notices("public_holiday")
    listed = holidays.CountryHoliday(REFERENCE[region], years=list(YEARS))
    return {
        day: name
        for day, name in listed.items()
        if not PART_OF_COUNTRY.search(name)
    }


def main():
    show = "--differences" in sys.argv
    total_ref = total_found = total_ours = total_absent = 0
    print(f"{'region':8}{'theirs':>8}{'found':>8}{'%':>7}{'ours':>8}{'absent':>8}{'%':>7}")
    for region in REFERENCE:
        mine = {day for day in ours(region) if day.weekday() != 6}
        theirs = {day: name for day, name in reference(region).items() if day.weekday() != 6}
        found = [day for day in theirs if day in mine]
        absent = sorted(day for day in mine if day not in theirs)
        total_ref += len(theirs)
        total_found += len(found)
        total_ours += len(mine)
        total_absent += len(absent)
        print(
            f"{region:8}{len(theirs):8}{len(found):8}{100 * len(found) / len(theirs):7.1f}"
            f"{len(mine):8}{len(absent):8}{100 * len(absent) / len(mine):7.1f}"
        )
        if show:
            for day in sorted(set(theirs) - set(found)):
                print(f"    missing {day} {theirs[day]}")
            for day in absent:
                print(f"    extra   {day}")
    print(
        f"{'all':8}{total_ref:8}{total_found:8}{100 * total_found / total_ref:7.1f}"
        f"{total_ours:8}{total_absent:8}{100 * total_absent / total_ours:7.1f}"
    )
    worked, noticed = ours("CN", worked=True), set(chinese_notices("transfer_workday"))
    print(f"CN working weekends: {len(noticed & worked)} of the {len(noticed)} noticed are ours, {len(worked - noticed)} of ours are not")
    unmeasured = sorted({p.name.split("_")[0] for p in (ASSETS / "2021").iterdir()} - set(REFERENCE))
    print("not in the reference:", " ".join(unmeasured))


if __name__ == "__main__":
    main()
