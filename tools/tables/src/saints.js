// The saint or the name day of every day of a leap year, month by month.
import { createRequire } from 'node:module';
import { readData } from './regions.js';

const french = () => readData('saints-fr').map((month) => month.split(/,\s+/));

const MISSPELT = { Appolónia: 'Apollónia', Őrs: 'Örs', Irisz: 'Írisz' };

// The package has a common year. One sheet serves every year, so the leap day is the 29th and no name moves.
function hungarian() {
  const months = createRequire(import.meta.url)('nevnap/dist/namedays.json');
  const respelt = (day) =>
    day
      .split(', ')
      .map((name) => MISSPELT[name] ?? name)
      .join(', ');
  return months.map((days, i) => [...days.map(respelt), ...(i === 1 ? ['Szökőnap'] : [])]);
}

export const saintsLists = () => [
  { region: 'FR', language: 'fr', months: french() },
  { region: 'HU', language: 'hu', months: hungarian() },
];
