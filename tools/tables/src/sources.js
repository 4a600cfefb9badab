// The published holiday lists, each as records { day, name, isDayOff, isSubstitute }.
import { createRequire } from 'node:module';
import * as koreanYears from '@hyunbinseo/holidays-kr/all';
import Holidays from 'date-holidays';
import { MS_PER_DAY, RULE_YEARS, cached, fromIso, range } from './days.js';

function dateHolidays(country) {
  const library = new Holidays(country);
  return RULE_YEARS.flatMap((year) => library.getHolidays(year)).flatMap((holiday) => {
    const first = fromIso(holiday.date.slice(0, 10));
    const length = Math.max(1, Math.round((holiday.end - holiday.start) / MS_PER_DAY));
    const isSubstitute = Boolean(holiday.substitute);
    const name = isSubstitute ? holiday.name.replace(/ \([^(]*\)$/, '') : holiday.name;
    return range(first, first + length - 1).map((day) => ({
      day,
      name,
      isSubstitute,
      isDayOff: holiday.type === 'public',
    }));
  });
}

function chineseDays() {
  const { holidays, workdays } = createRequire(import.meta.url)('chinese-days/dist/chinese-days.json');
  const records = (days, name, isDayOff) => Object.keys(days).map((date) => ({ day: fromIso(date), name, isDayOff }));
  return [...records(holidays, 'day off', true), ...records(workdays, 'working day', false)];
}

const koreanGazette = () =>
  Object.values(koreanYears)
    .flatMap(Object.entries)
    .flatMap(([date, names]) => names.map((name) => ({ day: fromIso(date), name, isDayOff: true })));

const SOURCES = {
  'date-holidays': dateHolidays,
  'chinese-days': chineseDays,
  'holidays-kr': koreanGazette,
  none: () => [],
};

export const sourceRecords = cached((source, country) => SOURCES[source](country));
